/*
 * Checks input, plain file access, stored preferences, the lock on the data folder and the opening
 * of pages against the real file system. Input is posted and then seen frame by frame through
 * Step. The preference tests change a value, spoil the file or the disk, and restart the engine to
 * see what is loaded or kept. Since files are written on another thread, they call AwaitAll before
 * reading one back, and a fault injector stands in for errors that a test cannot easily cause.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/base/file_writer.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/platform/application.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

namespace nm {
namespace {

using testing::ElementsAre, testing::HasSubstr;
using PlatformTest = EngineTest;

std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

TEST_F(PlatformTest, ATapShorterThanAFrameIsStillSeenGoingDownAndUp) {
    Input::PostKey(Key::A, true);
    Input::PostTouch(0, Touch::Phase::Began, {5, 5});
    Input::PostKey(Key::A, false);
    Input::PostTouch(0, Touch::Phase::Ended, {5, 5});
    // All four events came before this frame. The release is held back to the next one, so a game
    // that looks once a frame sees both the press and the release.
    Step();
    EXPECT_EQ(Input::horizontal(), -1);
    EXPECT_EQ(Input::touches().at(0).phase, Touch::Phase::Began);
    Step();
    EXPECT_TRUE(Input::Released(Key::A));
    EXPECT_EQ(Input::touches().at(0).phase, Touch::Phase::Ended);
    Step();
    EXPECT_THAT(Input::touches(), testing::IsEmpty());
}

TEST_F(PlatformTest, TheSteeringKeysAreTheTiltUntilADeviceGivesOne) {
    Input::PostKey(Key::Right, true);
    Run(0.5f);
    EXPECT_EQ(Input::tilt(), 1);
    Input::PostTilt(-0.25f);
    // The key is still down here, so the device's value has taken over from it and is not added to
    // it.
    Step();
    EXPECT_EQ(Input::tilt(), -0.25f);
}

TEST_F(PlatformTest, OnlyWholePlainFilesAreReadAndWritten) {
    const std::string file = folder.path() + "/file", pipe = folder.path() + "/pipe", sub = folder.path() + "/sub";
    ASSERT_FALSE(Files::WriteAtomically(file, "12345"));
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    ASSERT_FALSE(Files::MakeFolders(sub));
    using enum Files::Refusal;
    // The limit is inclusive: five bytes pass a limit of 5, while a limit of 4 refuses the file
    // whole and does not return a shortened text.
    const std::tuple<std::string, std::size_t, std::optional<std::string>, std::error_code> cases[] = {
        {file, SIZE_MAX, "12345", {}},
        {file, 5, "12345", {}},
        {file, 4, std::nullopt, TooLong},
        {pipe, SIZE_MAX, std::nullopt, NotAPlainFile},
        {sub, SIZE_MAX, std::nullopt, NotAPlainFile},
        {folder.path() + "/none", SIZE_MAX, std::nullopt, std::make_error_code(std::errc::no_such_file_or_directory)},
    };
    for (const auto& [path, maxBytes, contents, reason] : cases) {
        std::error_code error;
        EXPECT_EQ(Files::Read(path, error, maxBytes), contents) << path;
        EXPECT_EQ(error, reason) << path;
    }
    // A pipe with nobody at the other end would block a writer for good.
    EXPECT_EQ(Files::Append(pipe, "line"), make_error_code(NotAPlainFile));
    EXPECT_EQ(Files::SizeOf(pipe), 0u);
    EXPECT_EQ(Files::SizeOf(file), 5u);
}

TEST_F(PlatformTest, ASettingsFileThatCannotBeUsedGivesTheDefaultsWithOneWarning) {
    Preferences::SetFloat("volume", 0.25f);
    Restart();
    EXPECT_EQ(Preferences::GetFloat("volume", 1), 0.25f);
    // The stored value is a number, and asking for it as a string gives the default, not a
    // conversion.
    EXPECT_EQ(Preferences::GetString("volume", "none"), "none");

    const std::string path = Application::DataPath("preferences.json");
    // The inner lambda copies both strings, because `text` is gone by the time the case is run.
    const auto write = [&](std::string text) { return [=] { Files::WriteAtomically(path, text); }; };
    // The file that is too long is valid JSON with a volume of 0.25, so getting the default of 1
    // proves it was refused for its size.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"cut short", write("{\"volume\": 0.")},
        {"not an object", write("[0.25]")},
        {"nested too deeply", write(Repeat(R"({"a":)", 100'000) + "1" + Repeat("}", 100'000))},
        {"too long", write(fmt::format(R"({{"volume": 0.25, "pad": "{}"}})", std::string(Json::MaxOutsideBytes, ' ')))},
        {"a pipe", [&] { mkfifo(path.c_str(), 0644); }},
        {"a folder", [&] { Files::MakeFolders(path); }},
    };
    for (const auto& [name, make] : cases) {
        // The case before may have left a pipe or a folder here, which writing a file would not
        // simply replace.
        std::filesystem::remove_all(path);
        make();
        std::vector<std::string> warnings;
        // Set up before the restart, since that is when the file is read and the warning given.
        const Log::Listener listener{[&](Log::Level level, std::string_view line) {
            if (level == Log::Level::Warning) warnings.emplace_back(line);
        }};
        Restart();
        EXPECT_EQ(Preferences::GetFloat("volume", 1), 1) << name;
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("preferences.json"))) << name;
    }
}

// It may hold the gift box's progress and the volumes, which would be lost to the defaults.
TEST_F(PlatformTest, ASettingsFileThatCannotBeReadIsNotWrittenOver) {
    Preferences::SetFloat("volume", 0.25f);
    Restart();
    const std::string path = Application::DataPath("preferences.json");
    const std::string before = Files::Read(path).value();
    // A file without permissions can still be replaced by a rename, which asks for rights on the
    // folder alone. So the mode does not protect the old contents; the preferences themselves must
    // hold back.
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    if (geteuid() == 0) {  // whom a mode does not stop
        Files::SetFaultInjector([=](Files::Operation operation, const std::string& file) {
            return operation == Files::Operation::Read && file == path ? EACCES : 0;
        });
    }
    std::vector<std::string> warnings;
    const Log::Listener listener{[&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    }};
    Restart();
    Preferences::SetFloat("volume", 0.5f);
    Preferences::SetInt("gift_box_process", 3);
    Preferences::Save();
    // Gives a wrong write time to land, so that the comparison below would see it.
    FileWriter::AwaitAll();
    Files::SetFaultInjector(nullptr);
    // The test has to be able to read the file again itself.
    chmod(path.c_str(), 0644);
    EXPECT_EQ(Files::Read(path), before);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be read")));
}

// A kill at any moment, however soon after a change and whatever the writer is doing, leaves the old file or the new
// one.
TEST_F(PlatformTest, PreferencesAreWrittenWholeAsSoonAsTheyChange) {
    const std::string path = Application::DataPath("preferences.json");
    Preferences::SetInt("gift_box_process", 40);
    FileWriter::AwaitAll();
    EXPECT_EQ(nlohmann::json::parse(Files::Read(path).value())["gift_box_process"], 40);

    Random random;
    for (int round = 0; round < 30; ++round) {
        const int before = nlohmann::json::parse(Files::Read(path).value())["gift_box_process"];
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Loops until it is killed. Odd values go with 5000 characters of padding and even
            // ones with none, so a file that mixes two rounds, such as 42 with the padding of 41,
            // shows in the check below.
            for (int value = before + 1;; ++value) {
                Preferences::SetInt("gift_box_process", value);
                Preferences::SetString("padding", std::string(value % 2 * 5000, 'x'));
                Preferences::Save();
            }
        }
        usleep(random.Range(0, 10'000));
        kill(writer, SIGKILL);
        // Once the child is reaped it can no longer change the file, so what is read next is what
        // the kill left.
        waitpid(writer, nullptr, 0);
        const auto stored = nlohmann::json::parse(Files::Read(path).value());
        // A value may be lost to the kill, but the file must not fall back behind what it held
        // before the fork.
        ASSERT_GE(stored["gift_box_process"], before);
        if (stored.contains("padding")) {
            ASSERT_EQ(stored["padding"].get<std::string>().size(), stored["gift_box_process"].get<int>() % 2 * 5000);
        }
    }
    // Shows that some child did get a write through; otherwise the rounds would have proved
    // nothing.
    EXPECT_GT(nlohmann::json::parse(Files::Read(path).value())["gift_box_process"], 40);
}

// A slider dragged for a minute on a full disk does not hammer it: the file waits for its turn to be tried again, and
// lands with the last value once the disk lets it.
TEST_F(PlatformTest, SettingsOnAFullDiskAreTriedAFewTimesAMinute) {
    std::atomic<int> attempts = 0;
    std::atomic<bool> full = true;
    Files::SetFaultInjector([&](Files::Operation operation, const std::string& path) {
        if (!path.ends_with("preferences.json")) return 0;
        if (operation == Files::Operation::Rename) ++attempts;
        return operation == Files::Operation::Rename && full ? ENOSPC : 0;
    });
    // 3600 frames are a minute of play. With retry delays of 1, 2, 4, 8 and 16 s, the tries fall
    // at 0, 1, 3, 7, 15 and 31 s, well under ten.
    for (int frame = 0; frame < 3600; ++frame) {
        Preferences::SetFloat("volume", frame % 100 / 100.f);
        Step();
    }
    EXPECT_LT(attempts, 10);
    full = false;
    // Going to the background has the waiting file tried without sitting out its delay. The last
    // frame, 3599, set 99 / 100, which is the value expected.
    Application::SetInBackground(true);
    Step();
    Application::SetInBackground(false);
    FileWriter::AwaitAll();
    EXPECT_EQ(nlohmann::json::parse(Files::Read(Application::DataPath("preferences.json")).value())["volume"], 0.99f);
    // The injector refers to this test's own counters, so it must be gone before they are.
    Files::SetFaultInjector(nullptr);
}

TEST_F(PlatformTest, ADataFolderHasOneOwnerAtATime) {
    // The fixture's running engine already holds the lock, and resetting it gives the folder free.
    EXPECT_THROW(FolderLock{folder.path()}, std::runtime_error);
    engine.reset();
    EXPECT_NO_THROW(FolderLock{folder.path()});
}

TEST_F(PlatformTest, OnlyWebPagesAreOpened) {
    EXPECT_TRUE(Application::OpenPage("https://store.example/app"));
    EXPECT_FALSE(Application::OpenPage("file:///etc/passwd"));
}

}  // namespace
}  // namespace nm
