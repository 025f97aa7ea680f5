#pragma once

#include "platform/Files.h"
#include "platform/symbols/MovieClip.h"
#include "platform/symbols/SymbolLibrary.h"
#include "support/StageTest.h"

namespace ombrix {

/// Symbols that a test writes itself, in the package "test".
class SymbolTest : public StageTest {
protected:
    /// The declarations start on line 2 of test.xml.
    void load(const std::string& declarations)
    {
        restart();
        write(
            "theme", R"(<colors white="FFFFFF" red="FF0000"/><style name="body" font="FreightSans Bold" size="20"/>)");
        write("test", declarations);
        Scope::current().install<SymbolLibrary>(directory.path() / "symbols");
    }

    void write(const std::string& package, const std::string& declarations)
    {
        ASSERT_TRUE(files::write(
            directory.path() / "symbols" / (package + ".xml"), "<symbols>\n" + declarations + "</symbols>"));
    }

    /// Loads the declarations and makes an instance of the one named "S".
    Ref<MovieClip> instantiate(const std::string& declarations)
    {
        load(declarations);
        return make<MovieClip>("test.S");
    }

    static std::vector<std::string> childNames(const Sprite& sprite)
    {
        std::vector<std::string> names;
        for (const auto& child : sprite.children())
            names.push_back(child->name());
        return names;
    }
};

}
