# cmake -DFOLDER=... -P list_assets.cmake: writes FOLDER/contents.txt, a line "SIZE MD5 NAME" for every file in
# it. The game checks the folder against it at start-up, so that a missing or damaged file is named at once.
file(GLOB_RECURSE names RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM names contents.txt)
list(SORT names)
set(lines "")
foreach(name IN LISTS names)
    file(SIZE ${FOLDER}/${name} size)
    file(MD5 ${FOLDER}/${name} digest)
    string(APPEND lines "${size} ${digest} ${name}\n")
endforeach()
file(WRITE ${FOLDER}/contents.txt.new "${lines}")
# Rewritten only when it differs, so that nothing downstream rebuilds for nothing.
file(COPY_FILE ${FOLDER}/contents.txt.new ${FOLDER}/contents.txt ONLY_IF_DIFFERENT)
file(REMOVE ${FOLDER}/contents.txt.new)
