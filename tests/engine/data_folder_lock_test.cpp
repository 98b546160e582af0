#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/platform/data_folder_lock.h"
#include "support/immutable_file.h"

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>

namespace quayvale::test {
namespace {

using testing::HasSubstr;

/// A data folder, with the folder within it that saves go into.
class DataFolderLockTest : public testing::Test, public Trackable {
protected:
    DataFolderLockTest() {
        Log::MessageLogged().Subscribe(this, [this](const LogEntry& entry) {
            if (entry.level == LogLevel::Warning) {
                warnings.push_back(entry.message);
            }
        });
    }

    ~DataFolderLockTest() override { Log::MessageLogged().UnsubscribeAll(this); }

    TemporaryFolder places;
    const std::filesystem::path data = places.Path() / "data";
    const std::vector<std::filesystem::path> saves{"Saves"};
    std::vector<std::string> warnings;
};

TEST_F(DataFolderLockTest, AHeldFolderIsRefusedByWhicheverPathReachesIt) {
    std::filesystem::create_directories(data / "Saves");
    const std::filesystem::path linked = places.Path() / "linked";
    std::filesystem::create_symlink(data, linked);
    // A second data folder whose saves go into the first one's.
    const std::filesystem::path other = places.Path() / "other";
    std::filesystem::create_directory(other);
    std::filesystem::create_symlink(data / "Saves", other / "Saves");

    std::optional<DataFolderLock> held(std::in_place, data, saves);
    EXPECT_EQ(held->HeldCount(), 2u);
    // Whatever stands beside the saves, or is done to it, is no part of the hold.
    std::filesystem::create_symlink("nowhere", data / "running.lock");
    std::filesystem::create_symlink("running.lock", data / "Saves" / "running.lock");
    for (const std::filesystem::path& folder : {data, linked, other}) {
        SCOPED_TRACE(folder);
        try {
            DataFolderLock second(folder, saves);
            ADD_FAILURE() << "a second hold was let in";
        } catch (const DataFolderInUse& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr(fmt::format("data folder \"{}\"", folder.string())));
        }
    }
    // The other data folder was held only while its saves were asked for.
    EXPECT_EQ(DataFolderLock(other).HeldCount(), 1u);

    held.reset();
    for (const std::filesystem::path& folder : {data, linked, other}) {
        EXPECT_EQ(DataFolderLock(folder, saves).HeldCount(), 2u) << folder;
    }
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(DataFolderLockTest, TheFolderThatASavedFileLinksIntoIsHeldToo) {
    const std::filesystem::path synced = places.Path() / "synced";
    const std::filesystem::path other = places.Path() / "other";
    for (const std::filesystem::path& folder : {synced, data / "Saves", other / "Saves"}) {
        std::filesystem::create_directories(folder);
    }
    // One file is there, and the other not yet; each data folder links to one of them.
    std::ofstream(synced / "saved") << "saved";
    std::filesystem::create_symlink(synced / "saved", data / "Saves" / "saved");
    std::filesystem::create_symlink("../../synced/new", other / "Saves" / "new");

    std::optional<DataFolderLock> held(std::in_place, data, saves);
    EXPECT_EQ(held->HeldCount(), 3u);
    EXPECT_THROW(DataFolderLock(other, saves), DataFolderInUse);
    held.reset();
    EXPECT_EQ(DataFolderLock(other, saves).HeldCount(), 3u);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(DataFolderLockTest, AGameHoldsWhatItsPathsLeadToNowAndOnceAnotherGameHasItNeverAgain) {
    std::filesystem::create_directories(data / "Saves");
    DataFolderLock held(data, saves);
    // The data folder is moved away and another is put in its place; the hold takes it, and keeps the second game off.
    std::filesystem::rename(data, places.Path() / "moved");
    std::filesystem::create_directories(data / "Saves");
    held.Renew();
    EXPECT_EQ(held.HeldCount(), 4u);
    EXPECT_THROW(DataFolderLock(data, saves), DataFolderInUse);

    // Here the second game comes first.
    std::filesystem::rename(data, places.Path() / "moved again");
    std::filesystem::create_directories(data / "Saves");
    std::optional<DataFolderLock> second(std::in_place, data, saves);
    EXPECT_THROW(held.Renew(), DataFolderInUse);
    second.reset();
    EXPECT_THROW(held.Renew(), DataFolderInUse) << "the other game's saves would be written over";
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(DataFolderLockTest, TheSameFolderUnderTwoNamesIsHeldOnce) {
    std::filesystem::create_directories(data);
    std::filesystem::create_symlink(".", data / "Saves");
    EXPECT_EQ(DataFolderLock(data, saves).HeldCount(), 1u);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(DataFolderLockTest, AFolderThatTakesNoNewFilesIsHeldAndOneThatCannotBeMadeIsToldWithTheSystemsReason) {
    std::filesystem::create_directories(data / "Saves");
    std::filesystem::create_directories(places.Path() / "new");
    // The data folders take no new names, as on a disk mounted to be read only.
    const ImmutableFile fixed(data);
    const ImmutableFile fixedNew(places.Path() / "new");
    if (!fixed.IsHeld() || !fixedNew.IsHeld()) {
        GTEST_SKIP() << (fixed.IsHeld() ? fixedNew.Refusal() : fixed.Refusal());
    }
    EXPECT_EQ(DataFolderLock(data, saves).HeldCount(), 2u);
    EXPECT_THAT(warnings, testing::IsEmpty());
    // Where the saves would go cannot be made, so nothing can be saved there either.
    EXPECT_EQ(DataFolderLock(places.Path() / "new", saves).HeldCount(), 1u);
    EXPECT_THAT(warnings,
                testing::ElementsAre(HasSubstr(fmt::format(
                    "{} cannot be made ({})", (places.Path() / "new/Saves").string(), std::strerror(EPERM)))));
}

} // namespace
} // namespace quayvale::test
