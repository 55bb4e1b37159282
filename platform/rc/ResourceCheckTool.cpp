// velmora_rc_check: reads a resource script at build time (bad syntax fails the build with file and line) and
// writes the C++ source that embeds the script, its headers, the files it names and more sizes of its icons, with
// what the reader made of the script, compiled, so that the program reads no script when it starts.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/rc/ResourceScript.h"
#include "platform/rc/ResourceSetSource.h"
#include "platform/rc/TranslatorListing.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  fs::path script;
  std::vector<fs::path> includeDirs;
  std::vector<fs::path> extraFiles;
  std::vector<std::pair<std::string, fs::path>> iconImages;  // icon (number or symbol), PNG file
  fs::path output;
  fs::path depfile;
  fs::path texts;                      // the translators' listing of the script's texts
  std::vector<std::string> textTypes;  // user resource types whose files are texts to translate
  std::vector<std::string> extraTexts;
};

struct FoundFile {
  fs::path path;
  std::string data;
};

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream data;
  data << in.rdbuf();
  return std::move(data).str();
}

class FileFinder {
 public:
  explicit FileFinder(std::vector<fs::path> dirs) : m_dirs(std::move(dirs)) {}

  // Looks a name up in the script's folder, then in each include folder, as a resource compiler does.
  std::optional<FoundFile> Find(const std::string& name) const {
    for (const fs::path& dir : m_dirs) {
      const fs::path candidate = dir / name;
      std::error_code ec;
      if (!fs::is_regular_file(candidate, ec)) continue;
      if (auto data = ReadFile(candidate)) return FoundFile{candidate, std::move(*data)};
    }
    return std::nullopt;
  }

  std::string Folders() const {
    std::string list;
    for (const fs::path& dir : m_dirs) list += (list.empty() ? "" : ", ") + dir.string();
    return list;
  }

 private:
  std::vector<fs::path> m_dirs;
};

std::string DepfileEscape(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

// The name a file given on the command line is embedded under: its path from the script's folder, or its file
// name if it lies elsewhere.
std::string EmbeddedName(const fs::path& file, const fs::path& scriptDir) {
  const fs::path relative = fs::absolute(file).lexically_normal().lexically_relative(scriptDir);
  const bool inside = !relative.empty() && relative.begin()->string() != "..";
  return platform::NormalizeResourcePath(inside ? relative.generic_string() : file.filename().string());
}

// The icon an --icon-image names, by number or by a symbol the script defines, if the script has that icon.
std::optional<int> IconNumber(const std::string& icon, const platform::ResourceSet& resources) {
  int id = 0;
  if (const auto symbol = resources.symbols.find(icon); symbol != resources.symbols.end()) {
    id = static_cast<int>(symbol->second);
  } else if (!icon.empty() && icon.find_first_not_of("0123456789") == std::string::npos && icon.size() < 6) {
    id = std::stoi(icon);
  } else {
    return std::nullopt;
  }
  if (resources.iconFiles.count(id) == 0) return std::nullopt;
  return id;
}

bool WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

std::optional<Options> ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "-I" && hasValue) {
      options.includeDirs.emplace_back(argv[++i]);
    } else if (arg == "--file" && hasValue) {
      options.extraFiles.emplace_back(argv[++i]);
    } else if (arg == "--icon-image" && hasValue) {
      const std::string value = argv[++i];
      const std::size_t equals = value.find('=');
      if (equals == 0 || equals == std::string::npos || equals + 1 == value.size()) return std::nullopt;
      options.iconImages.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    } else if (arg == "--output" && hasValue) {
      options.output = argv[++i];
    } else if (arg == "--depfile" && hasValue) {
      options.depfile = argv[++i];
    } else if (arg == "--texts" && hasValue) {
      options.texts = argv[++i];
    } else if (arg == "--text-type" && hasValue) {
      options.textTypes.emplace_back(argv[++i]);
    } else if (arg == "--extra-text" && hasValue) {
      options.extraTexts.emplace_back(argv[++i]);
    } else if (options.script.empty() && !arg.empty() && arg[0] != '-') {
      options.script = arg;
    } else {
      return std::nullopt;
    }
  }
  if (options.script.empty()) return std::nullopt;
  return options;
}

// The files the build embeds, under the names the program asks for them by.
struct Embedding {
  std::map<std::string, FoundFile> files;
  std::vector<std::pair<int, std::string>> iconImages;  // icon number, embedded name
};

// Parses the script, embedding each file it includes under the name the script uses, so that the run-time
// reader resolves them the same way; false (with the message written) if it does not parse.
bool ParseScript(const std::string& script, const std::string& scriptName, const FileFinder& finder,
                 platform::ResourceSet& resources, Embedding& embedding) {
  try {
    resources = platform::ParseResourceScript(
        script,
        [&](const std::string& name) -> std::optional<std::string> {
          std::optional<FoundFile> found = finder.Find(name);
          if (!found) return std::nullopt;
          std::string data = found->data;
          embedding.files.emplace(name, std::move(*found));
          return data;
        },
        scriptName);
  } catch (const platform::ResourceScriptError& error) {
    std::cerr << error.what() << '\n';
    return false;
  }
  return true;
}

// The icons' and user resources' files; false if one is missing (each missing one is named).
bool EmbedReferencedFiles(const platform::ResourceSet& resources, const std::string& scriptName,
                          const FileFinder& finder, Embedding& embedding) {
  std::vector<std::pair<std::string, std::string>> referenced;  // kind, name
  for (const auto& [id, name] : resources.iconFiles) referenced.emplace_back("icon " + std::to_string(id), name);
  for (const auto& [type, files] : resources.userFiles) {
    for (const auto& [id, name] : files) referenced.emplace_back(type + " " + std::to_string(id), name);
  }
  bool missing = false;
  for (const auto& [what, name] : referenced) {
    if (embedding.files.count(name) != 0) continue;
    if (std::optional<FoundFile> found = finder.Find(name)) {
      embedding.files.emplace(name, std::move(*found));
    } else {
      std::cerr << scriptName << ": file '" << name << "' of " << what << " not found (looked in " << finder.Folders()
                << ")\n";
      missing = true;
    }
  }
  return !missing;
}

bool EmbedExtraFiles(const std::vector<fs::path>& extraFiles, const fs::path& scriptDir, Embedding& embedding) {
  for (const fs::path& extra : extraFiles) {
    const std::optional<std::string> data = ReadFile(extra);
    if (!data) {
      std::cerr << extra.string() << ": cannot read the file to embed\n";
      return false;
    }
    embedding.files.emplace(EmbeddedName(extra, scriptDir), FoundFile{extra, *data});
  }
  return true;
}

// More sizes of an icon, as PNG images beside the icon file.
bool EmbedIconImages(const std::vector<std::pair<std::string, fs::path>>& iconImages,
                     const platform::ResourceSet& resources, const std::string& scriptName, const fs::path& scriptDir,
                     Embedding& embedding) {
  for (const auto& [icon, file] : iconImages) {
    const std::optional<int> id = IconNumber(icon, resources);
    if (!id) {
      std::cerr << file.string() << ": " << scriptName << " has no icon " << icon << " for this image\n";
      return false;
    }
    const std::optional<std::string> data = ReadFile(file);
    if (!data) {
      std::cerr << file.string() << ": cannot read the file to embed\n";
      return false;
    }
    if (data->compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
      std::cerr << file.string() << ": an icon image must be a PNG image\n";
      return false;
    }
    const std::string name = EmbeddedName(file, scriptDir);
    embedding.files.emplace(name, FoundFile{file, *data});
    embedding.iconImages.emplace_back(*id, name);
  }
  return true;
}

// The C++ source that registers the script, its files and its compiled form with the program.
std::string GeneratedSource(const std::string& baseName, const std::string& script, const Embedding& embedding,
                            const platform::ResourceSet& resources) {
  using platform::CppStringLiteral;
  std::string source = "// Resources of " + baseName + ", embedded by velmora_rc_check: a generated file.\n" +
                       "#include \"platform/rc/EmbeddedResources.h\"\n\nnamespace {\n\n" +
                       "constexpr platform::EmbeddedFileRecord kFiles[] = {\n";
  source += "    {" + CppStringLiteral(baseName) + ",\n    {" + CppStringLiteral(script) + ", " +
            std::to_string(script.size()) + "}},\n";
  for (const auto& [name, file] : embedding.files) {
    source += "    {" + CppStringLiteral(name) + ",\n    {" + CppStringLiteral(file.data) + ", " +
              std::to_string(file.data.size()) + "}},\n";
  }
  source += "};\n\n";
  if (embedding.iconImages.empty()) {
    source += "const platform::EmbeddedScriptRegistrar kRegistrar(" + CppStringLiteral(baseName) + ", kFiles);\n";
  } else {
    source += "constexpr platform::EmbeddedIconImage kIconImages[] = {\n";
    for (const auto& [id, name] : embedding.iconImages) {
      source += "    {" + std::to_string(id) + ", " + CppStringLiteral(name) + "},\n";
    }
    source += "};\n\nconst platform::EmbeddedScriptRegistrar kRegistrar(" + CppStringLiteral(baseName) +
              ", kFiles, kIconImages);\n";
  }
  source += "\n" + platform::ResourceSetSource(resources, "Compiled") +
            "\nconst platform::CompiledResourcesRegistrar kCompiledRegistrar(" + CppStringLiteral(baseName) +
            ", Compiled);\n";
  return source + "\n}  // namespace\n";
}

// Make's rule: the generated source depends on the script and every file embedded.
std::string DepfileText(const fs::path& output, const fs::path& script, const Embedding& embedding) {
  std::string deps = DepfileEscape(output.string()) + ":";
  deps += " " + DepfileEscape(fs::absolute(script).string());
  for (const auto& [name, file] : embedding.files) deps += " \\\n  " + DepfileEscape(fs::absolute(file.path).string());
  return deps + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseArguments(argc, argv);
  if (!options) {
    std::cerr << "usage: velmora_rc_check SCRIPT.rc [-I DIR]... [--file FILE]... [--icon-image ICON=FILE.png]...\n"
                 "                        [--output OUT.cpp [--depfile OUT.d]]\n"
                 "                        [--texts LISTING.cpp [--text-type TYPE]... [--extra-text TEXT]...]\n";
    return 2;
  }
  const std::string scriptName = options->script.string();
  const std::optional<std::string> script = ReadFile(options->script);
  if (!script) {
    std::cerr << scriptName << ": cannot read the resource script\n";
    return 1;
  }

  std::vector<fs::path> dirs{options->script.parent_path().empty() ? fs::path(".") : options->script.parent_path()};
  dirs.insert(dirs.end(), options->includeDirs.begin(), options->includeDirs.end());
  const FileFinder finder(dirs);
  const fs::path scriptDir = fs::absolute(dirs.front()).lexically_normal();

  platform::ResourceSet resources;
  Embedding embedding;
  if (!ParseScript(*script, scriptName, finder, resources, embedding) ||
      !EmbedReferencedFiles(resources, scriptName, finder, embedding) ||
      !EmbedExtraFiles(options->extraFiles, scriptDir, embedding) ||
      !EmbedIconImages(options->iconImages, resources, scriptName, scriptDir, embedding)) {
    return 1;
  }

  if (!options->texts.empty()) {
    std::map<std::string, std::string> contents;
    for (const auto& [name, file] : embedding.files) contents.emplace(name, file.data);
    if (!WriteFile(options->texts,
                   platform::TranslatorListing(resources, contents, options->textTypes, options->extraTexts))) {
      std::cerr << options->texts.string() << ": cannot write\n";
      return 1;
    }
  }
  if (options->output.empty()) return 0;
  if (!WriteFile(options->output,
                 GeneratedSource(options->script.filename().string(), *script, embedding, resources))) {
    std::cerr << options->output.string() << ": cannot write\n";
    return 1;
  }
  if (!options->depfile.empty() &&
      !WriteFile(options->depfile, DepfileText(options->output, options->script, embedding))) {
    std::cerr << options->depfile.string() << ": cannot write\n";
    return 1;
  }
  return 0;
}
