// The program's catalogues are part of it: a damaged Korean catalogue where an installed program's catalogues used to
// lie neither ends the program nor changes what it says, at start, in --help and in the line without a desktop.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// Without a desktop and in Korean, with the variables given after.
std::string InKorean(const std::string& variables = "") { return NoDisplayWith("LANG=ko_KR.UTF-8 " + variables); }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Catalogue {
  std::string name;
  std::string data;
};

// The built catalogue whole, then with one byte flipped at each of offsets spread over the whole file.
std::vector<Catalogue> Catalogues() {
  const std::string built = ReadFile(VELMORA_BUILT_KOREAN_CATALOGUE);
  std::vector<Catalogue> catalogues = {{"the catalogue whole", built}};
  constexpr std::size_t kCopies = 40;
  for (std::size_t i = 0; i < kCopies && !built.empty(); ++i) {
    const std::size_t offset = built.size() * (2 * i + 1) / (2 * kCopies);
    std::string damaged = built;
    damaged[offset] = static_cast<char>(~damaged[offset]);
    catalogues.push_back({"byte " + std::to_string(offset) + " flipped", damaged});
  }
  return catalogues;
}

// A prefix of the test's own: the program in bin/, the one that leaves after its first paint in first-paint/, and
// the catalogue in share/velmora/translations, where an install under a prefix used to put it beside both.
class DamagedCatalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_root = fs::temp_directory_path() / ("velmora-damaged-catalogue-" + std::to_string(::getpid()));
    fs::create_directories(s_root / "bin");
    fs::create_directories(s_root / "first-paint");
    fs::create_directories(s_root / "share/velmora/translations");
    fs::copy_file(VELMORA_PROGRAM, s_root / "bin/Velmora");
    fs::copy_file(VELMORA_FIRST_PAINT_PROGRAM, s_root / "first-paint/Velmora");
  }
  static void TearDownTestSuite() { fs::remove_all(s_root); }

  void SetUp() override {
    m_catalogues = Catalogues();
    ASSERT_FALSE(m_catalogues.front().data.empty()) << "no catalogue at " << VELMORA_BUILT_KOREAN_CATALOGUE;
  }

  static void Place(const std::string& data) {
    std::ofstream(s_root / "share/velmora/translations/velmora_ko.qm", std::ios::binary | std::ios::trunc) << data;
  }
  static std::string Program(const char* folder) { return (s_root / folder / "Velmora").string(); }

  // Runs the copy in the prefix with each catalogue in place, and expects the exit and the output the built
  // program gives in Korean.
  void ExpectEachRunAsTheBuiltProgramsOwn(const std::string& variables, const std::string& arguments,
                                          const ProgramRun& expected, const char* folder = "bin") {
    for (const Catalogue& catalogue : m_catalogues) {
      SCOPED_TRACE(catalogue.name);
      Place(catalogue.data);
      const ProgramRun run = RunProgram(InKorean(variables), arguments, Program(folder));
      EXPECT_EQ(run.exitCode, expected.exitCode);
      EXPECT_EQ(run.output, expected.output);
    }
  }

  static fs::path s_root;
  std::vector<Catalogue> m_catalogues;
};

fs::path DamagedCatalogue::s_root;

TEST_F(DamagedCatalogue, TheWindowOpensWhateverTheFileHolds) {
  // The program that leaves after its first paint ends with status 0 once its window is drawn; a crash, or a
  // sanitizer's report, would end it otherwise.
  ExpectEachRunAsTheBuiltProgramsOwn("QT_QPA_PLATFORM=offscreen", "2>/dev/null", {0, ""}, "first-paint");
}

TEST_F(DamagedCatalogue, HelpIsTheProgramsOwnKoreanWhateverTheFileHolds) {
  const ProgramRun expected = RunProgram(InKorean(), "--help 2>&1");
  ASSERT_EQ(expected.exitCode, 0);
  ASSERT_NE(expected.output.find("[옵션]"), std::string::npos) << "not in Korean: " << expected.output;
  ExpectEachRunAsTheBuiltProgramsOwn("", "--help 2>&1", expected);
}

TEST_F(DamagedCatalogue, TheLineWithoutADesktopIsTheProgramsOwnKoreanWhateverTheFileHolds) {
  const ProgramRun expected = RunProgram(InKorean(), "2>&1");
  ASSERT_EQ(expected.exitCode, 1);
  ASSERT_NE(expected.output.find("그래픽 데스크톱"), std::string::npos) << "not in Korean: " << expected.output;
  ExpectEachRunAsTheBuiltProgramsOwn("", "2>&1", expected);
}

}  // namespace
