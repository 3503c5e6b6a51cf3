# The `assets` target fills the folder beside the executables: the hand-written files, the two fonts,
# and (see art/CMakeLists.txt) everything that is baked.
set(BRAWN_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)

set(copied_assets)
macro(brawn_copy_asset source name)
    add_custom_command(
        OUTPUT ${BRAWN_ASSET_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${BRAWN_ASSET_DIR}/${name}
        DEPENDS ${source}
        COMMENT "Copying ${name}")
    list(APPEND copied_assets ${BRAWN_ASSET_DIR}/${name})
endmacro()

file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
foreach(name IN LISTS names)
    brawn_copy_asset(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()

set(font_folders /usr/share/fonts/opentype/league-spartan /usr/share/fonts/opentype/dosis)
find_file(MAIN_FONT LeagueSpartan-Black.otf PATHS ${font_folders} REQUIRED)
find_file(FALLBACK_FONT Dosis-ExtraBold.otf PATHS ${font_folders} REQUIRED)
brawn_copy_asset(${MAIN_FONT} fonts/main.otf)
brawn_copy_asset(${FALLBACK_FONT} fonts/fallback.otf)

add_custom_target(asset_files DEPENDS ${copied_assets})
# Lists what the bakers and the copies left, every time: the list is cheap, and a baker's files are its own.
add_custom_target(assets ALL
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${BRAWN_ASSET_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/list_assets.cmake
    COMMENT "Listing the assets")
add_dependencies(assets asset_files)
