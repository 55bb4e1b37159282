// Tests of velmora_rc_check, the build-time step: bad scripts fail with file and line, good ones become a source.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the resource checker as a separate process and judges it by its status, its printed
// messages and the files it leaves behind. Each test writes a small script and its companions into
// a scratch directory, calls Check with the command line, then looks at the output or reads back
// the generated source and dependency file. ToolRun carries the status as pclose gives it, not a
// decoded exit code, so the tests only compare it with zero; -1 also stands for a pipe that did
// not open.
struct ToolRun {
  int status;
  std::string output;
};

class ResourceCheckTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test processes that run at the same time out of each other's
    // directories.
    m_dir = fs::temp_directory_path() / ("velmora-rc-check-" + std::to_string(::getpid()));
    fs::create_directories(m_dir / "inc");
  }
  void TearDown() override { fs::remove_all(m_dir); }

  void Write(const std::string& name, const std::string& text) const {
    // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
    // statement, so the file is complete before the tool starts.
    std::ofstream(m_dir / name, std::ios::binary) << text;
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(m_dir / name, std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    return std::move(data).str();
  }

  // The arguments reach the shell unquoted, so a path with a space in it would split in two.
  // Standard error is folded into the output because the tests look for the messages there.
  ToolRun Check(const std::string& arguments) const {
    const std::string command = std::string(VELMORA_RC_CHECK) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, ""};
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    // pclose waits for the tool to end. The loop above has already read to the end of the pipe, so
    // no output is lost.
    return {::pclose(pipe), output};
  }

  std::string Path(const std::string& name) const { return (m_dir / name).string(); }

  fs::path m_dir;
};

TEST_F(ResourceCheckTool, BadSyntaxFailsWithFileAndLine) {
  // The comma after the control number 5 is left out on the third line of the script, which is the
  // line the message must name.
  Write("bad.rc", "1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"a\", 5 1, 2, 3, 4\nEND\n");
  const ToolRun run = Check(Path("bad.rc") + " --output " + Path("bad.cpp"));
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.output, Path("bad.rc") + ":3: expected ',' after control id, found '1'\n");
  EXPECT_FALSE(fs::exists(m_dir / "bad.cpp"));
}

TEST_F(ResourceCheckTool, AMissingNamedFileFails) {
  Write("lost.rc", "5 ICON \"gone.ico\"\n");
  const ToolRun run = Check(Path("lost.rc"));
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("file 'gone.ico' of icon 5 not found"), std::string::npos) << run.output;
}

TEST_F(ResourceCheckTool, GoodScriptBecomesASourceWithItsFilesAndDependencies) {
  Write("inc/ids.h", "#define IDR_ICON 7\n");
  // The explicit length is needed because the data begins with a zero byte, at which a plain C
  // string would end.
  Write("app.ico", std::string("\0\1\2\"\\?\xff", 7));
  Write("notes.txt", "notes");
  Write("app.rc", "#include \"ids.h\"\nIDR_ICON ICON \"app.ico\"\n");
  const ToolRun run = Check(Path("app.rc") + " -I " + Path("inc") + " --file " + Path("notes.txt") + " --output " +
                            Path("app.cpp") + " --depfile " + Path("app.d"));
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string source = Read("app.cpp");
  EXPECT_NE(source.find("EmbeddedScriptRegistrar kRegistrar(\"app.rc\", kFiles)"), std::string::npos);
  // Bytes without a printable form come out as three-digit octal, so 0xff becomes \377 and a digit
  // that follows cannot be read as part of the escape. The length 7 is written out because of the
  // leading zero byte.
  EXPECT_NE(source.find("{\"app.ico\",\n    {\"\\000\\001\\002\\\"\\\\\\?\\377\", 7}}"), std::string::npos) << source;
  EXPECT_NE(source.find("{\"ids.h\","), std::string::npos);
  EXPECT_NE(source.find("{\"notes.txt\","), std::string::npos);
  const std::string deps = Read("app.d");
  // rfind with position 0 is a test for a prefix: the rule must begin with the generated file as
  // its target.
  EXPECT_EQ(deps.rfind(Path("app.cpp") + ":", 0), 0u) << deps;
  for (const char* dependency : {"app.rc", "app.ico", "inc/ids.h", "notes.txt"}) {
    EXPECT_NE(deps.find(Path(dependency)), std::string::npos) << dependency << " missing from " << deps;
  }
}

TEST_F(ResourceCheckTool, IconImagesJoinTheirIconNamedBySymbolOrNumber) {
  Write("ids.h", "#define IDR_ICON 7\n");
  Write("app.ico", "ico");
  Write("app.rc", "#include \"ids.h\"\nIDR_ICON ICON \"app.ico\"\n");
  // The eight bytes of the PNG signature are enough for the tool here; what follows them need not
  // be a real image.
  const std::string png("\x89PNG\r\n\x1a\n", 8);
  Write("inc/big.png", png + "big");
  Write("huge.png", png + "huge");
  const ToolRun run =
      Check(Path("app.rc") + " --icon-image IDR_ICON=" + Path("inc/big.png") + " --icon-image 7=" + Path("huge.png") +
            " --output " + Path("app.cpp") + " --depfile " + Path("app.d"));
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string source = Read("app.cpp");
  // The symbol IDR_ICON and the plain number 7 lead to the same icon, and the images keep the
  // order of the command line.
  EXPECT_NE(source.find("kIconImages[] = {\n    {7, \"inc/big.png\"},\n    {7, \"huge.png\"},\n};"), std::string::npos)
      << source;
  EXPECT_NE(source.find("EmbeddedScriptRegistrar kRegistrar(\"app.rc\", kFiles, kIconImages)"), std::string::npos);
  EXPECT_NE(source.find("{\"inc/big.png\",\n    {\"\\211PNG"), std::string::npos) << source;
  const std::string deps = Read("app.d");
  EXPECT_NE(deps.find(Path("inc/big.png")), std::string::npos) << deps;
  EXPECT_NE(deps.find(Path("huge.png")), std::string::npos) << deps;
}

TEST_F(ResourceCheckTool, AnIconImageFailsTheBuildUnlessItIsAPngOfAnIconOfTheScript) {
  // IDR_OTHER has a number but no ICON statement, which separates a name that is defined from one
  // that has an icon.
  Write("app.rc", "#define IDR_ICON 7\n#define IDR_OTHER 8\nIDR_ICON ICON \"app.ico\"\n");
  Write("app.ico", "ico");
  Write("good.png", std::string("\x89PNG\r\n\x1a\n", 8));
  Write("plain.txt", "text");
  struct Case {
    const char* name;
    std::string argument;
    std::string message;
  };
  const Case cases[] = {
      {"unknown symbol", "IDR_NONE=" + Path("good.png"), "app.rc has no icon IDR_NONE for this image"},
      {"symbol of no icon", "IDR_OTHER=" + Path("good.png"), "app.rc has no icon IDR_OTHER for this image"},
      {"number of no icon", "9=" + Path("good.png"), "app.rc has no icon 9 for this image"},
      {"not a PNG", "7=" + Path("plain.txt"), "an icon image must be a PNG image"},
      {"missing file", "7=" + Path("gone.png"), "cannot read the file to embed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = Check(Path("app.rc") + " --icon-image " + c.argument + " --output " + Path("app.cpp"));
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    // No case may leave a source behind, so this also holds across the whole loop, as the cases
    // share one directory.
    EXPECT_FALSE(fs::exists(m_dir / "app.cpp"));
  }
  // An empty name before the equals sign is refused as well; only the status is checked.
  EXPECT_NE(Check(Path("app.rc") + " --icon-image =" + Path("good.png")).status, 0);
}

}  // namespace
