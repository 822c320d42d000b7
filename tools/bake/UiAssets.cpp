/*
 * Plans one copying job for each font and a single job that merges the theme files into one map,
 * which is written as data.
 */
#include "bake/UiAssets.h"

#include "bake/Bakery.h"
#include "engine/core/Errors.h"

namespace kerbside {
namespace {

struct FontSource {
    const char* installed;  ///< where the Debian package puts it
    const char* asset;
};

const FontSource Fonts[] = {
    {"/usr/share/fonts/opentype/inter/Inter-Regular.otf", "Inter-Regular.otf"},
    {"/usr/share/fonts/opentype/inter/Inter-Bold.otf", "Inter-Bold.otf"},
    {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", "NotoSansArabic-Regular.ttf"},
    {"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", "NotoSansArabic-Bold.ttf"},
    {"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf", "MaterialIcons-Regular.ttf"},
};

constexpr const char* ThemeFolder = "ui/theme";

}  // namespace

void PlanUiAssets(Bakery& bakery) {
    for (const FontSource& font : Fonts) {
        const std::string asset = std::string("fonts/") + font.asset;
        const std::string installed = font.installed;
        // The strings are captured by value, as the loop's own end with each turn; the bakery is
        // captured by reference and must outlive the job.
        bakery.AddJob(asset, {installed}, [&bakery, asset, installed](Output& output) {
            output.Write(asset, bakery.ReadBytes(installed));
        });
    }
    // The same list gives the job its inputs and the files it reads, so the two cannot differ.
    const std::vector<std::string> themeFiles = bakery.Claim(ThemeFolder, ".yaml");
    bakery.AddJob("theme", themeFiles, [&bakery, themeFiles](Output& output) {
        Node theme = Node::Map{};
        for (const std::string& file : themeFiles) {
            const Node part = bakery.ReadYaml(file);
            if (!part.IsMap()) throw ContentError(file + " should hold a map of theme entries");
            for (const Node::Member& member : part.Members()) {
                // A top-level key in two files is an error, even with equal values, so file order
                // never decides which value wins.
                if (theme.Has(member.key)) throw ContentError(file + " sets " + member.key + " again");
                theme.Set(member.key, member.value);
            }
        }
        output.WriteData("theme", theme);
    });
}

}  // namespace kerbside
