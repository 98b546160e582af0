/*
 * Draws recipes from a RecipeBook built on a small hand-made sheet and checks the order of the
 * containers and the crates they are made of. SheetWith fixes three crate types and four crates
 * for a container, so the tests differ just in the container types they pass.
 */
#include "cargo/production/producing_platform_configuration.h"
#include "cargo/production/recipes.h"
#include "support/engine_test.h"

namespace quayvale::cargo {
namespace {

using RecipeTest = test::EngineTest;

ProducingPlatformConfiguration SheetWith(std::vector<std::string> containers) {
    ProducingPlatformConfiguration sheet;
    sheet.ProviderRequiredCargoCount = 4;
    sheet.ReceiverCargoTypes = {"CrateBlue", "CrateRed", "CrateGreen"};
    sheet.ProviderCargoTypes = std::move(containers);
    return sheet;
}

TEST_F(RecipeTest, ContainersTakeTurnsAndAreMostlyOfTheirOwnCrates) {
    const auto sheet = SheetWith({"ContainerRed", "ContainerGreen"});
    RecipeBook book(sheet);
    CargoCounts containers;
    CargoCounts crates;
    for (int i = 1; i <= 100; ++i) {
        const Recipe recipe = book.Next();
        const std::string ownCrate = ReplaceAll(recipe.ContainerType, "Container", "Crate");
        ASSERT_EQ(recipe.CrateTypes.size(), 4u);
        EXPECT_EQ(recipe.CrateTypes.front(), ownCrate);
        EXPECT_GE(std::ranges::count(recipe.CrateTypes, ownCrate), 2);
        // The bound is half the draws, rounded up: 1 after the first draw, still 1 after the
        // second, 2 after the third. With two container types, both counts must therefore be level
        // after every even draw.
        EXPECT_LE(++containers[recipe.ContainerType], (i + 1) / 2);
        ++crates[recipe.CrateTypes[1]];
    }
    EXPECT_GT(crates.CountOf("CrateBlue"), 0);
}

TEST_F(RecipeTest, FaultyContainerTypesAreReportedAndMadeFromTheFirstCrate) {
    const auto sheet = SheetWith({"Box", "ContainerPink", "Box"});
    RecipeBook book(sheet);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
    EXPECT_EQ(book.Next().CrateTypes.at(0), "CrateBlue");
    EXPECT_EQ(book.Next().CrateTypes.at(0), "CrateBlue");
}

} // namespace
} // namespace quayvale::cargo
