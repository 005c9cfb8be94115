// Cache file names made from URLs, and the folder rule that keeps cache
// writes inside the cache folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/text/Base64.h"
#include "level_data/cache/ImageLoader.h"
#include "level_data/cache/SafePath.h"
#include "tests/support/Sandbox.h"

using zentrik::sdk::ImageLoader;
using zentrik::sdk::PathInsideFolder;

namespace {

struct NameCase {
    std::string url;
    int typeData;
    std::string name;
};

TEST(DownloadCacheNames, ExtensionIsTwoToFourLettersOrDigitsAfterTheLastDot) {
    const NameCase cases[] = {
        {"abcde.png", 0, "YWJjZGU=.png"},
        {"abcde.png", 1, "YWJjZGU=.png"},
        {"abcde.png", 7, "YWJjZGU=.png"},
        {"abcde", 0, "YWJjZGU=.txt"},
        {"abcde", 1, "YWJjZGU=.jpg"},
        {"abcde", 2, "YWJjZGU=.dat"},
        {"abcde", -3, "YWJjZGU=.dat"},
        {"abcde.x", 1, "YWJjZGUueA==.jpg"},       // one character: no extension
        {"abcde.jpeg", 1, "YWJjZGU=.jpeg"},       // four
        {"abcde.mp3", 2, "YWJjZGU=.mp3"},         // digits count
        {"abcde.json5", 0, "YWJjZGUuanNvbjU=.txt"}, // five: too long
        {"?????", 0, "Pz8_Pz8=.txt"},             // the Base64 "/" becomes "_"
        // A bare host keeps its top-level domain as the extension.
        {"https://ab.shop", 1, "aHR0cHM6Ly9hYg==.shop"},
        // Endings that are not plain letters or digits are never extensions:
        // they could lead into another folder or hide a second name.
        {"a.b/c", 1, "YS5iL2M=.jpg"},
        {"a.b/..", 1, "YS5iLy4u.jpg"},
        {"a.p-g", 1, "YS5wLWc=.jpg"},
        {"a.p g", 1, "YS5wIGc=.jpg"},
        {"a.png?", 1, "YS5wbmc_.jpg"},
        {"a.", 0, "YS4=.txt"},
    };
    for (const NameCase& c : cases) EXPECT_EQ(ImageLoader::url2nameData(c.url, c.typeData), c.name) << c.url;
}

TEST(DownloadCacheNames, NamesNeverHoldAFolderSeparator) {
    for (const char* url : {"https://cdn.example/icons/a/b/c.png?size=128", "https://x/y.b/c", "/////"}) {
        const std::string name = ImageLoader::url2nameData(url, 1);
        EXPECT_EQ(name.find('/'), std::string::npos) << url;
        EXPECT_NE(name, "..") << url;
    }
}

TEST(DownloadCacheNames, NamesTooLongForTheFileSystemAreHashed) {
    const std::string longUrl = "https://cdn.example/" + std::string(400, 'a') + ".png";
    const std::string otherUrl = "https://cdn.example/" + std::string(400, 'b') + ".png";
    const std::string name = ImageLoader::url2nameData(longUrl, 1);
    EXPECT_LE(name.size(), ImageLoader::kMaxFileNameBytes);
    EXPECT_EQ(name.substr(name.size() - 4), ".png");
    EXPECT_EQ(name, ImageLoader::url2nameData(longUrl, 1)) << "the same URL finds the same file";
    EXPECT_NE(name, ImageLoader::url2nameData(otherUrl, 1));
    EXPECT_EQ(ImageLoader::url2nameData(std::string(400, 'q'), 0).substr(64), ".txt");

    // A name that fits is kept as it is: Base64 of 186 bytes is 248
    // characters, 252 with ".txt"; of 189 bytes 252, 256 with ".txt".
    const std::string fits(186, 'z');
    EXPECT_EQ(ImageLoader::url2nameData(fits, 0), engine::Base64Encode(std::string_view(fits)) + ".txt");
    EXPECT_EQ(ImageLoader::url2nameData(std::string(189, 'z'), 0).size(), 64u + 4u);
}

// Cache writes are allowed only below the cache folder.
TEST(DownloadCacheNames, PathsOutsideTheCacheFolderAreRefused) {
    Sandbox sandbox;
    const std::filesystem::path cache = sandbox.root() / "caches";
    std::filesystem::create_directories(cache / "sub");
    std::filesystem::create_directories(sandbox.root() / "elsewhere");
    std::filesystem::create_directory_symlink(sandbox.root() / "elsewhere", cache / "link");
    const std::string c = cache.string();

    struct PathCase {
        std::string path;
        bool inside;
    };
    const PathCase cases[] = {
        {c + "/a.txt", true},
        {c + "/sub/b.dat", true},
        {c + "/sub/../a.txt", true},
        {"a.txt", true}, // relative: below the cache folder
        {"sub/new/c.dat", true},
        {c, false},
        {c + "/", false},
        {c + "/../outside.txt", false},
        {"../outside.txt", false},
        {"sub/../../outside.txt", false},
        {(sandbox.root() / "outside.txt").string(), false},
        {c + "2/a.txt", false}, // a sibling folder whose name starts the same
        {"/etc/passwd", false},
        {c + "/link/escaped.txt", false}, // a link inside leads outside
        {"", false},
    };
    for (const PathCase& p : cases) EXPECT_EQ(PathInsideFolder(c, p.path).has_value(), p.inside) << p.path;
    EXPECT_EQ(*PathInsideFolder(c, "a.txt"), (std::filesystem::weakly_canonical(cache) / "a.txt").string());
}

} // namespace
