#include "engine/core/wrap.h"

#include <gmock/gmock.h>

namespace vorn {
namespace {

TEST(Wrapped, BreaksAtSpacesAndCutsWhatIsLongerThanALine) {
    const struct {
        const char* text;
        int columns;
        const char* wrapped;
    } cases[] = {
        {"", 10, ""},
        {"fits in one", 11, "fits in one"},
        {"one two three", 7, "one two\nthree"},
        {"one   two", 5, "one\ntwo"},      // the spaces at a break go
        {"  indented", 10, "  indented"},  // those that begin a line stay
        {"at /a/very/long/path: is a folder", 8, "at\n/a/very/\nlong/pat\nh: is a\nfolder"},
        {"abcdefgh", 4, "abcd\nefgh"},  // cut exactly where a line is full
        {"Vorn cannot start.\n\nno room", 4, "Vorn\ncann\not\nstar\nt.\n\nno\nroom"},
        {"/home/jürgen/ö", 6, "/home/\njürgen\n/ö"},  // columns are characters, not bytes
        {"ab 漢字かな", 4, "ab\n漢字\nかな"},         // a wide character takes two
        {"a漢字", 2, "a\n漢\n字"},                    // and moves on whole when one is left
        {"漢", 1, "漢"},                              // a line holds one at the least
        {"x\xff\xfey", 2, "x\xff\n\xfey"},            // a byte that is no UTF-8 is one
    };
    for (const auto& [text, columns, wrapped] : cases) {
        EXPECT_EQ(Wrapped(text, columns), wrapped) << text << " in " << columns;
    }
}

}  // namespace
}  // namespace vorn
