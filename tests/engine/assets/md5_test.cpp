#include "engine/assets/md5.h"

#include <gtest/gtest.h>

namespace brawn {
namespace {

TEST(Md5, GivesTheDigestsThatCMakeWrites) {
    const struct {
        std::string data;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        // The end mark and the length just fit after 55 bytes, need a block of their own after 56, and follow
        // a whole block after 64.
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(1000, '\xff'), "23cc517ae5734b068e21c92920a5ee02"},
    };
    for (const auto& [data, digest] : cases) EXPECT_EQ(Md5Hex(data), digest) << data.size() << " bytes";
}

}  // namespace
}  // namespace brawn
