#include "bake/credits/credits.h"

#include "bake/job.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::HasSubstr;

TEST(CreditsTest, TheCommittedCreditsAreWhatTheRecipesUse) {
    const std::string credits = WriteCredits();
    EXPECT_EQ(ReadInput("CREDITS.md"), credits) << "run build/sequora-bake --credits CREDITS.md";
    // The people package's two facts, what the cast wears, and the maker of every imported model.
    EXPECT_THAT(credits, HasSubstr("labelled AGPLv3"));
    EXPECT_THAT(credits, HasSubstr("under CC0 (September 2020)"));
    EXPECT_THAT(credits, HasSubstr("female_casualsuit01"));
    EXPECT_THAT(credits, HasSubstr("ponytail01"));
    EXPECT_THAT(credits, HasSubstr("Truck (BlendSwap-CC-BY, by "));
}

} // namespace
} // namespace bake
