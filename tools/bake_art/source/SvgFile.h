#pragma once

#include "bake_art/source/Notation.h"

#include <filesystem>
#include <optional>
#include <pugixml.hpp>

namespace armavox {

/// A fault in a drawing. Its message begins with the file and line.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SvgFile;

/// An element that knows where it stands, so that every complaint can say so. It lives as long as its file.
class Element {
public:
    Element(const SvgFile& file, pugi::xml_node node) : file_(&file), node_(node) {}

    pugi::xml_node node() const { return node_; }
    std::string_view tag() const { return node_.name(); }
    bool has(const char* attribute) const { return !node_.attribute(attribute).empty(); }
    std::string text(const char* attribute) const { return node_.attribute(attribute).value(); }

    /// The attribute as `parse` understands it; nothing if it is absent.
    template <class Parse>
    auto read(const char* attribute, Parse parse) const -> std::optional<decltype(parse(""))> {
        if (!has(attribute))
            return std::nullopt;
        try {
            return parse(text(attribute));
        } catch (const notation::BadValue& fault) {
            fail(std::string(attribute) + "=\"" + text(attribute) + "\": " + fault.what());
        }
    }

    template <class Parse>
    auto require(const char* attribute, Parse parse) const {
        if (!has(attribute))
            fail(std::string("needs ") + attribute);
        return *read(attribute, parse);
    }

    std::optional<Element> parent() const;
    std::vector<Element> children() const;
    /// This element and all within it, in the file's order.
    std::vector<Element> subtree() const;

    /// As in `art/p38.svg:12: <g data-clip="mc_Trigger">`.
    std::string place() const;
    [[noreturn]] void fail(const std::string& complaint) const;

private:
    const SvgFile* file_;
    pugi::xml_node node_;
};

class SvgFile {
public:
    explicit SvgFile(std::filesystem::path path);
    SvgFile(const SvgFile&) = delete;
    SvgFile& operator=(const SvgFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    Element root() const { return {*this, document_.document_element()}; }
    std::string placeOf(std::ptrdiff_t offset) const;

private:
    std::filesystem::path path_;
    std::string text_;
    pugi::xml_document document_;
};

} // namespace armavox
