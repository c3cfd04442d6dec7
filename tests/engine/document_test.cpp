#include <gmock/gmock.h>

#include "engine/core/fields.h"

namespace vorn {
namespace {

TEST(DocumentTest, RefusesDeepNestingButNotBracketsInTextsAndComments) {
    const std::string opening(200, '[');
    const std::string nested = opening + std::string(200, ']');
    EXPECT_NO_THROW(Document("a", "[\"\\\"" + opening + "\" /* " + opening + " */] // " + opening));
    for (const char* before : {"", "/* \" */", "// \"\n", "\"\\\\\","}) {
        EXPECT_THROW(Document("a", "[" + (before + nested) + "]"), DataError) << before;
    }
}

}  // namespace
}  // namespace vorn
