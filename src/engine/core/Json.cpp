/*
 * Turns JSON text into a Node tree and back. Reading feeds the parser's events to a builder that
 * keeps unfinished containers on a stack, so no intermediate document is made. Writing copies the
 * tree into an ordered nlohmann document, which keeps the member order, and dumps that.
 */
#include "engine/core/Json.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace kerbside::Json {
namespace {

using Document = nlohmann::ordered_json;

constexpr size_t DeepestNesting = 200;

/// Builds Nodes straight from the parser's events.
class NodeBuilder final : public nlohmann::json_sax<Document> {
public:
    Node root;
    // Stands unless parse_error replaces it, because a handler that returns false stops the parser
    // without a further event.
    std::string error = "nested too deeply";

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Node::Map()); }
    bool start_array(size_t) override { return Open(Node::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        // The member goes in with a null value, which the next Put at this level fills through
        // back().
        open.back().EditMembers().push_back({std::move(name), {}});
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& failure) override {
        const std::string_view message = failure.what();
        error = message.substr(message.find("] ") + 2);
        return false;
    }

private:
    bool Put(Node value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().IsList()) {
            open.back().Add(std::move(value));
        } else {
            open.back().EditMembers().back().value = std::move(value);
        }
        return true;
    }
    bool Open(Node container) {
        open.push_back(std::move(container));
        // Tested after the push, so 200 open containers pass and the 201st stops the parse. This
        // also bounds the recursion over a parsed tree.
        return open.size() <= DeepestNesting;
    }
    bool Close() {
        // Taken off the stack first, so that Put sees the parent on top, or an empty stack when
        // this was the root.
        Node container = std::move(open.back());
        open.pop_back();
        return Put(std::move(container));
    }

    std::vector<Node> open;
};

Document ToDocument(const Node& node) {
    if (node.IsNull()) return nullptr;
    if (node.IsBool()) return node.AsBool();
    if (node.IsString()) return node.AsString();
    if (node.IsNumber()) {
        const double number = node.AsDouble();
        // Whole numbers are written without a fraction, 3.0 as 3. The limit lies below 2^53, up to
        // which a double holds each integer exactly.
        return number == std::trunc(number) && std::abs(number) < 9e15 ? Document(node.AsInt64()) : Document(number);
    }
    Document document = node.IsList() ? Document::array() : Document::object();
    if (node.IsList()) {
        for (const Node& item : node.Items()) document.push_back(ToDocument(item));
    } else {
        for (const auto& [key, value] : node.Members()) document[key] = ToDocument(value);
    }
    return document;
}

}  // namespace

Result<Node> Parse(std::string_view text) {
    NodeBuilder builder;
    if (!Document::sax_parse(text, &builder)) return Failure{builder.error};
    return std::move(builder.root);
}

std::string Write(const Node& node, bool pretty) {
    // Invalid UTF-8 in a string becomes the replacement character, where the default handler would
    // throw.
    return ToDocument(node).dump(pretty ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace kerbside::Json
