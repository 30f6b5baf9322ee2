/*
 * Checks how the content files are gathered from three places, asked in the order own, school,
 * installed. findContent picks a source for each name in kContentFiles, copyContent puts the
 * sources it found into one folder, and completeOwnCopy adds to the own folder what is lacking
 * there. Scratch files hold the name of their place as text, so reading a chosen or copied file
 * tells where it came from.
 */
#include "launcher/content_places.h"
#ifdef _WIN32
#include "launcher/windows_places.h"
#endif

#include "tests/case_table.h"
#include "tests/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using zl::test::PrintTo;

// A file that cannot be opened reads as an empty string, so a missing copy fails the comparison
// with its expected text instead of throwing.
std::string contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Three places in a scratch folder, each with the files a case puts there, each file
// holding the name of its place.
class Places {
public:
    // Only the paths are set here. A place has no folder until put creates it, so a case that puts
    // nothing there also tries a place that does not exist.
    Places() { m_places = {m_dir / "own", m_dir / "school", m_dir / "installed"}; }

    // Creates the missing folders on the way and replaces a file already there. Binary mode keeps
    // the bytes as given.
    void put(const fs::path& place, std::string_view name, std::string_view text)
    {
        fs::create_directories(place);
        std::ofstream(place / fs::path(name), std::ios::binary) << text;
    }
    [[nodiscard]] const zl::ContentPlaces& places() const { return m_places; }
    // Lets a test move or clear a place before it puts files there.
    [[nodiscard]] zl::ContentPlaces& places() { return m_places; }
    [[nodiscard]] fs::path scratch() const { return m_dir.path(); }

private:
    zl::test::TempDir m_dir{"zl_places"};
    zl::ContentPlaces m_places;
};

struct ChoiceCase {
    const char* name;
    const char* holders;   // which places hold 1.murv: o(wn), s(chool), i(nstalled)
    const char* chosen;    // the place it is taken from, "" for none
};

const ChoiceCase kChoices[] = {
    {"OnlyTheInstalledFolder", "i", "installed"},
    {"TheSchoolsFolderBeforeTheInstalledOne", "si", "school"},
    {"TheOwnCopyBeforeEveryOther", "osi", "own"},
    {"TheOwnCopyAloneIsEnough", "o", "own"},
    {"TheOwnCopyBeforeTheInstalledFolder", "oi", "own"},
    {"NoPlaceHoldsIt", "", ""},
};

class ContentChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ContentChoice, EachFileComesFromTheFirstPlaceThatHoldsIt)
{
    Places p;
    const std::string holders = GetParam().holders;
    if (holders.find('o') != std::string::npos) p.put(p.places().own, "1.murv", "own");
    if (holders.find('s') != std::string::npos) p.put(p.places().school, "1.murv", "school");
    if (holders.find('i') != std::string::npos) p.put(p.places().installed, "1.murv", "installed");
    // Every other file lies only in the installed folder: each file is chosen by itself.
    p.put(p.places().installed, "cil.jpg", "installed");

    const auto files = zl::findContent(p.places());
    // A file that no place holds still has its entry, with an empty source, so the result is as
    // long as kContentFiles in every case.
    ASSERT_EQ(files.size(), zl::kContentFiles.size());
    for (const zl::ContentFile& file : files) {
        if (file.name == "1.murv") {
            // The empty source is tested first, as there is no file to read then; it matches the
            // case whose chosen place is "".
            EXPECT_EQ(file.source.empty() ? "" : contents(file.source), GetParam().chosen);
        } else if (file.name == "cil.jpg") {
            EXPECT_EQ(contents(file.source), "installed");
        } else {
            EXPECT_TRUE(file.source.empty()) << file.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Launcher, ContentChoice, testing::ValuesIn(kChoices), zl::test::CaseName());

TEST(ContentChoice, AFolderOrAnUnknownPlaceHoldsNoFile)
{
    Places p;
    fs::create_directories(p.places().own / "1.murv");   // a folder of the file's name
    // Joined with a file name, an empty path would point into the working folder, so such a place
    // has to be passed over.
    p.places().school.clear();                             // a place the system does not have
    p.put(p.places().installed, "1.murv", "installed");
    // Relies on 1.murv being the second entry of the result; a change of that order would make
    // this read another file.
    EXPECT_EQ(contents(zl::findContent(p.places())[1].source), "installed");
}

TEST(ContentCopy, TheFolderOfCopiesHoldsEachFileFound)
{
    Places p;
    p.put(p.places().own, "language.mod", "own");
    p.put(p.places().installed, "language.mod", "installed");
    p.put(p.places().installed, "3.murv", "installed");
    // The Cyrillic name makes sure that the copying handles paths outside ASCII.
    const fs::path folder = p.scratch() / fs::path(u8"Копії");
    fs::create_directory(folder);

    zl::copyContent(zl::findContent(p.places()), folder);
    EXPECT_EQ(contents(folder / "language.mod"), "own");
    EXPECT_EQ(contents(folder / "3.murv"), "installed");
    // A file without a source is skipped, and no empty file is left in its stead.
    EXPECT_FALSE(fs::exists(folder / "1.murv"));
}

TEST(OwnCopy, AddsWhatItLacksAndChangesNothingThere)
{
    Places p;
    p.put(p.places().own, "1.murv", "the teacher's own");
    p.put(p.places().own, ".2.murv.part", "half a copy");   // left by a copy that was stopped
    p.put(p.places().school, "1.murv", "school");
    p.put(p.places().school, "2.murv", "school");
    // With the installed folder complete, each name lacking in the own folder has a source, so the
    // count below depends just on what was there already.
    for (const std::string_view name : zl::kContentFiles) p.put(p.places().installed, name, "installed");

    const auto added = zl::completeOwnCopy(p.places());
    // Only 1.murv was there before, hence the minus one. The stopped copy does not count as
    // 2.murv, which is copied anew from the school, and its leftover is gone afterwards.
    EXPECT_EQ(added.size(), zl::kContentFiles.size() - 1);
    EXPECT_EQ(contents(p.places().own / "1.murv"), "the teacher's own");
    EXPECT_EQ(contents(p.places().own / "2.murv"), "school");
    EXPECT_EQ(contents(p.places().own / "circle.jpg"), "installed");
    EXPECT_FALSE(fs::exists(p.places().own / ".2.murv.part"));

    // Once complete, a second time adds nothing.
    EXPECT_TRUE(zl::completeOwnCopy(p.places()).empty());
}

TEST(OwnCopy, IsMadeWhereNoneWas)
{
    Places p;
    // Neither this folder nor its parent exists yet, so completeOwnCopy has to create both levels.
    p.places().own = p.scratch() / fs::path(u8"Дані") / "Zorelad";
    p.put(p.places().installed, "conus.jpg", "installed");
    const auto added = zl::completeOwnCopy(p.places());
    // Names that no place holds are not reported as added. The assertion stops the test before
    // added[0] is read from an empty list.
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0], "conus.jpg");
    EXPECT_EQ(contents(p.places().own / "conus.jpg"), "installed");
}

#ifdef _WIN32
TEST(WindowsPlaces, AreTheUsersAppDataTheMachinesProgramDataAndTheProgramsFolder)
{
    const fs::path program = fs::path(L"C:\\Program Files\\Zorelad");
    const zl::ContentPlaces places = zl::windowsContentPlaces(program);
    // The expected paths come from the environment of whoever runs the test, so both variables
    // must be set. They are read as wide text to keep a user name outside ASCII intact.
    EXPECT_EQ(places.own, fs::path(_wgetenv(L"APPDATA")) / L"Zorelad");
    EXPECT_EQ(places.school, fs::path(_wgetenv(L"ProgramData")) / L"Zorelad");
    EXPECT_EQ(places.installed, program);
}
#endif

} // namespace
