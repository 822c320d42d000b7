/*
 * Writes small zips and manifests and checks what Bundle, Sha256 and BundleManifest accept, refuse
 * and give back. BundleTest::Zip() makes an archive in the test's data folder for Bundle::Open(),
 * whose result carries either the bundle or the reason it was refused. Mounting a bundle then lets
 * Resources find its entries. The manifest tests write a listing out, parse it again and check
 * bytes and files against it.
 */
#include "engine/platform/Bundle.h"

#include <sys/stat.h>
#include <zip.h>

#include "bake/Yaml.h"
#include "engine/core/FileIo.h"
#include "engine/core/Json.h"
#include "engine/platform/BundleManifest.h"
#include "engine/platform/Sha256.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

namespace fs = std::filesystem;

struct ZipEntry {
    std::string name;
    std::string bytes;
    bool link = false;
};

/// Writes a zip with libzip itself, entries stored unpacked so that a test can find and spoil their bytes.
void MakeZip(const fs::path& file, const std::vector<ZipEntry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(archive);
    for (const ZipEntry& entry : entries) {
        // The 0 leaves the bytes with the caller: libzip reads them only when zip_close() writes
        // the archive, so `entries` must live until then.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << entry.name;
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        // A link is an entry whose Unix mode, in the upper 16 bits of the attributes, says
        // S_IFLNK; its bytes are the link's target.
        if (entry.link) zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

std::string TemplateJson(std::string_view yaml) { return Json::Write(*ParseYaml(yaml)); }

class BundleTest : public SceneTest {
protected:
    fs::path Zip(const std::vector<ZipEntry>& entries) {
        // The counter gives each archive its own name, so a later one does not overwrite a file
        // that an open bundle may still read.
        const fs::path file = dataFolder.Path() / fmt::format("bundle{}.zip", ++made);
        MakeZip(file, entries);
        return file;
    }

    int made = 0;
};

TEST_F(BundleTest, AMountedBundleServesTemplatesAndFiles) {
    const fs::path file = Zip({
        {"cars/Taxi.json", TemplateJson("{name: Taxi, children: [{name: Roof}]}")},
        {"cars/", ""},
        {"notes/readme.txt", "hello"},
    });
    const Result<std::shared_ptr<Bundle>> bundle = Bundle::Open(file);
    ASSERT_TRUE(bundle) << bundle.Error();
    // The folder entry cars/ is not listed as a file.
    EXPECT_EQ((*bundle)->Files(), (std::vector<std::string>{"cars/Taxi.json", "notes/readme.txt"}));
    EXPECT_EQ(*(*bundle)->ReadEntry("notes/readme.txt"), "hello");
    EXPECT_FALSE((*bundle)->ReadEntry("notes/other.txt"));

    // Not found before mounting, so the template found afterwards must come from the bundle.
    EXPECT_FALSE(Resources::LoadTemplate("cars/Taxi"));
    Resources::Mount(*bundle);
    const Ref<Object> taxi = Resources::LoadTemplate("cars/Taxi");
    ASSERT_TRUE(taxi);
    EXPECT_EQ(taxi->Name(), "Taxi");
    EXPECT_EQ(taxi->ChildCount(), 1);
    EXPECT_EQ(Resources::ReadBytes("notes/readme.txt"), "hello");
}

TEST_F(BundleTest, RefusesHostileBundles) {
    // The limits are small so that tiny entries pass them: 101 bytes exceed the 100 for one entry,
    // two of 80 fit singly but make 160 against 150, and a fourth entry exceeds the three.
    const Bundle::Limits small{.entries = 3, .entryBytes = 100, .totalBytes = 150};
    struct Case {
        std::vector<ZipEntry> entries;
        std::string reason;
    };
    const Case cases[] = {
        {{{"../escape.json", "{}"}}, "outside the bundle"},
        {{{"/etc/passwd", "x"}}, "outside the bundle"},
        {{{"cars/../../escape", "x"}}, "outside the bundle"},
        {{{"cars\\..\\escape", "x"}}, "outside the bundle"},
        {{{"cars/link", "/etc/passwd", true}}, "is a link"},
        {{{"big", std::string(101, 'x')}}, "too large"},
        {{{"a", std::string(80, 'x')}, {"b", std::string(80, 'x')}}, "too large together"},
        {{{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}}, "more than 3 entries"},
    };
    for (const Case& test : cases) {
        const Result<std::shared_ptr<Bundle>> bundle = Bundle::Open(Zip(test.entries), small);
        ASSERT_FALSE(bundle) << test.entries[0].name;
        EXPECT_THAT(bundle.Error(), testing::HasSubstr(test.reason)) << test.entries[0].name;
    }
}

TEST_F(BundleTest, RefusesCutOffAndDamagedFiles) {
    const fs::path file = Zip({{"data.txt", "the original words of the entry"}});
    std::string bytes = *ReadFile(file);

    // A zip keeps its directory at the end, so the first half alone has none.
    ASSERT_TRUE(WriteFile(file.string() + ".cut", bytes.substr(0, bytes.size() / 2)));
    EXPECT_FALSE(Bundle::Open(file.string() + ".cut"));
    ASSERT_TRUE(WriteFile(file.string() + ".junk", "not a zip at all"));
    EXPECT_FALSE(Bundle::Open(file.string() + ".junk"));
    EXPECT_FALSE(Bundle::Open(file.string() + ".missing"));

    // Both words have 8 characters, so sizes and offsets stay right and only the entry's checksum
    // no longer matches.
    bytes.replace(bytes.find("original"), 8, "spoiled!");
    ASSERT_TRUE(WriteFile(file, bytes));
    const Result<std::shared_ptr<Bundle>> spoiled = Bundle::Open(file);
    ASSERT_TRUE(spoiled) << "the directory is whole; only the entry is damaged";
    // ReadEntry() reports the damage in its result, while Read() throws.
    EXPECT_FALSE((*spoiled)->ReadEntry("data.txt"));
    EXPECT_THROW((void)(*spoiled)->Read("data.txt"), ContentError);
}

TEST(Sha256Test, MatchesTheStandardDigests) {
    EXPECT_EQ(Sha256::Of(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::Of("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes leave no room in a 64-byte block for the padding and length, which need at
    // least 9 more, so a second block is hashed.
    EXPECT_EQ(Sha256::Of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    Sha256 inPieces;
    // A million bytes in pieces of 1000, which is no multiple of 64, so blocks run across the
    // calls to Add().
    for (int i = 0; i < 1000; ++i) inPieces.Add(std::string(1000, 'a'));
    EXPECT_EQ(inPieces.Hex(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(BundleManifestTest, ListsBundlesWithTheirDependencies) {
    const std::string common(5, 'c'), taxi(9, 't');
    const BundleManifest written({
        {"car_common", 1, 5, Sha256::Of(common), {}},
        {"taxi", 2, 9, Sha256::Of(taxi), {"car_common"}},
    });
    const Result<BundleManifest> read = BundleManifest::Parse(written.Write());
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->Bundles(), written.Bundles());
    EXPECT_EQ(read->DependenciesOf("taxi"), std::vector<std::string>{"car_common"});
    EXPECT_EQ(read->DependenciesOf("bus"), std::vector<std::string>{});

    const BundleListing& listing = *read->Find("taxi");
    EXPECT_TRUE(BundleManifest::Verify(listing, taxi));
    // Nine bytes as listed, so the size passes and the digest decides; one byte more fails by its
    // size.
    EXPECT_THAT(BundleManifest::Verify(listing, "ttttttttT").Error(), testing::HasSubstr("digest differs"));
    EXPECT_THAT(BundleManifest::Verify(listing, taxi + "t").Error(), testing::HasSubstr("10 bytes where 9"));

    TemporaryFolder folder;
    ASSERT_TRUE(WriteFile(folder.Path() / "taxi", taxi));
    EXPECT_TRUE(BundleManifest::VerifyFile(listing, folder.Path() / "taxi"));
    // A mebibyte that begins with the nine right bytes: the rest of the file must count too.
    ASSERT_TRUE(WriteFile(folder.Path() / "taxi", std::string(1 << 20, 't')));
    EXPECT_FALSE(BundleManifest::VerifyFile(listing, folder.Path() / "taxi"));
}

TEST(BundleManifestTest, RefusesMalformedLists) {
    const std::string digest(64, 'a');
    const auto entry = [&](std::string_view name, std::string_view extra = "") {
        return fmt::format(R"({{"name": "{}", "version": 1, "bytes": 3, "sha256": "{}"{}}})", name, digest, extra);
    };
    // What entry() makes is well formed, so those cases can fail only for the name, the duplicate
    // or the dependency on a bundle that is not in the list.
    const std::string cases[] = {
        "not json",
        R"({"bundles": [{"name": "taxi"}]})",
        "{\"bundles\": [" + entry("../taxi") + "]}",
        "{\"bundles\": [" + entry("taxi") + "," + entry("taxi") + "]}",
        "{\"bundles\": [" + entry("taxi", R"(, "dependencies": ["missing"])") + "]}",
        R"({"bundles": [{"name": "taxi", "version": 1, "bytes": 3, "sha256": "ABC"}]})",
    };
    for (const std::string& json : cases) EXPECT_FALSE(BundleManifest::Parse(json)) << json;
}

}  // namespace
}  // namespace kerbside
