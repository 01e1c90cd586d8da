/*
 * Checks which playground documents are accepted, and which error a refused one reports. Trees are
 * built with stack(), button() and chain(), then either validated directly or written with
 * encoded() and read back through decoded(), which adds the shared set of allowed component ids.
 * Refusals go through refusal(), which returns the error for comparison. Encoding does not
 * validate, and several tests use this to get the text of a document that must be refused. Where
 * no built document gives the wanted text, the JSON is edited or written by hand.
 */
#include "PelyxStudioKit/Playground/PlaygroundDocument.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/Json.h"

namespace {

// Passed to both decode() and validate(). Ids such as "pelyx-sheet" and "pelyx-map-panel" are left
// out on purpose, so that tests can have them refused.
const PlaygroundComponentIDs allowed{"pelyx-button", "pelyx-badge", "pelyx-card"};

// Each call yields a node with an id of its own. Repeated ids make a document malformed, so a tree
// that should pass needs a fresh call for each node, not copies.
PlaygroundNode stack(std::vector<PlaygroundNode> children = {}) {
    return PlaygroundNode::makeStack(PlaygroundAxis::vertical, PelyxSpacingStep::md, PlaygroundAlignment::leading,
                                     std::move(children));
}

PlaygroundNode button() { return PlaygroundNode::makeComponent("pelyx-button"); }

// Stacks nested so that the `leaves` buttons of the innermost one sit at level `levels`.
PlaygroundNode chain(int levels, int leaves) {
    std::vector<PlaygroundNode> children;
    for (int index = 0; index < leaves; ++index) children.push_back(button());
    PlaygroundNode node = stack(std::move(children));
    // The innermost stack and its buttons already fill two levels, so levels - 2 wrappers are
    // added. For six levels the loop runs four times, giving five stacks with the buttons on level
    // 6. The count is right from two levels up and with at least one leaf.
    for (int level = 2; level < levels; ++level) node = stack({std::move(node)});
    return node;
}

std::string encoded(const PlaygroundDocument& document) { return fnd::writeJson(document.toJson()).value(); }

fnd::Result<PlaygroundDocument, PlaygroundError> decoded(const std::string& text) {
    return PlaygroundDocument::decode(text, allowed);
}

PlaygroundError refusal(const std::string& text) {
    auto result = decoded(text);
    EXPECT_FALSE(result.ok()) << text;
    // No test here expects unknownNode, so a text that is wrongly accepted fails the caller's
    // comparison too, and error() is not called on a successful result.
    return result ? PlaygroundError::unknownNode() : result.error();
}

TEST(PlaygroundDocumentTests, RoundTripsThroughItsJsonForm) {
    // The two values use different cases, and the badge sits one stack below the root, so the
    // round trip covers values, nesting and both kinds of node.
    PlaygroundNode badge = PlaygroundNode::makeComponent(
        "pelyx-badge",
        {{"text", InspectorValue::text("New")}, {"size", InspectorValue::size(PelyxControlSize::large)}});
    const PlaygroundDocument document(
        "Listing", PlaygroundNode::makeStack(PlaygroundAxis::depth, PelyxSpacingStep::xxl,
                                             PlaygroundAlignment::trailing, {button(), stack({badge})}));
    const auto read = decoded(encoded(document));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), document);

    const std::string text = encoded(document);
    // Pins the compact spelling and the order of the keys, which a round trip alone would not
    // notice changing.
    EXPECT_NE(text.find(R"("kind":{"stack":{"alignment":"trailing","axis":"depth","spacing":"xxl"}})"),
              std::string::npos);
    EXPECT_NE(text.find(document.root.id.string()), std::string::npos);
}

TEST(PlaygroundDocumentTests, ComponentRootIsWrappedByTheInitialiserButRefusedByValidation) {
    const PlaygroundNode root = button();
    const PlaygroundDocument document("Lone", root);
    ASSERT_TRUE(document.root.isStack());
    ASSERT_EQ(document.root.children.size(), 1u);
    // The component goes into the wrapper as it was, with its id, so references to it stay valid.
    EXPECT_EQ(document.root.children[0], root);
    EXPECT_EQ(
        *document.root.kind.asStack(),
        (PlaygroundNode::Kind::Stack{PlaygroundAxis::vertical, PelyxSpacingStep::md, PlaygroundAlignment::center}));

    // Written by hand because the constructor would wrap this root in a stack. Decoding does not
    // repair it in the same way but refuses it.
    const std::string componentRoot =
        R"({"schemaVersion": 1, "name": "Lone", "root": {"id": ")" + root.id.string() +
        R"(", "kind": {"component": {"id": "pelyx-button", "values": {}}}, "children": []}})";
    EXPECT_EQ(refusal(componentRoot), PlaygroundError::notAStack());
}

TEST(PlaygroundDocumentTests, LimitsAreCheckedCountBeforeDepth) {
    // 60 nodes over exactly 6 levels pass.
    PlaygroundNode sixty = chain(6, 55);
    // Five stacks and 55 buttons make 60 nodes, so both limits are met exactly.
    ASSERT_EQ(sixty.nodeCount(), 60u);
    ASSERT_EQ(sixty.depth(), 6u);
    EXPECT_TRUE(PlaygroundDocument("Full", sixty).validate(allowed).ok());

    PlaygroundNode tooMany = chain(7, 55);  // 61 nodes and 7 levels: the count is reported
    EXPECT_EQ(PlaygroundDocument("Many", tooMany).validate(allowed).error(), PlaygroundError::tooManyNodes(60));
    EXPECT_EQ(refusal(encoded(PlaygroundDocument("Many", tooMany))), PlaygroundError::tooManyNodes(60));

    // Six stacks and one button are just seven nodes, which leaves the depth as the sole limit
    // broken.
    PlaygroundNode tooDeep = chain(7, 1);
    EXPECT_EQ(PlaygroundDocument("Deep", tooDeep).validate(allowed).error(), PlaygroundError::tooDeep(6));
}

TEST(PlaygroundDocumentTests, WalkVisitsTheLastChildFirst) {
    PlaygroundNode first = button();
    PlaygroundNode duplicate = first;  // same id twice
    PlaygroundNode unknown = PlaygroundNode::makeComponent("pelyx-map-panel");
    // The unknown component is the last child, so it is met before the repeated id.
    EXPECT_EQ(PlaygroundDocument("x", stack({first, duplicate, unknown})).validate(allowed).error(),
              PlaygroundError::unknownComponent("pelyx-map-panel"));
    // The same three nodes in another order: the walk meets the duplicate and then its twin, and
    // reports the repeated id before it gets to the unknown component.
    EXPECT_EQ(PlaygroundDocument("x", stack({unknown, first, duplicate})).validate(allowed).error(),
              PlaygroundError::malformed());

    PlaygroundNode parent = button();
    // The badge is an allowed component with a fresh id, so the document is refused because a
    // component has children.
    parent.children.push_back(PlaygroundNode::makeComponent("pelyx-badge"));
    EXPECT_EQ(PlaygroundDocument("x", stack({parent})).validate(allowed).error(), PlaygroundError::malformed());
}

TEST(PlaygroundDocumentTests, DecodingRefusesEveryShapeTheWriterWouldNotProduce) {
    const PlaygroundDocument document("Doc", stack({button()}));
    const std::string good = encoded(document);
    const std::string id = document.root.id.string();
    // Changes the first match in a fresh copy of the good text, so each case differs from a
    // readable document in one place. The searched text must occur, since replace() throws on the
    // npos that a failed find() gives.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Besides broken syntax and wrong types, the cases cover a node with two kinds, a node with no
    // known kind, and a text one byte over the limit. All of them report the same error.
    const std::string malformedCases[] = {
        "",
        "not json",
        "[]",
        replaced("\"schemaVersion\":1", "\"schemaVersion\":2"),
        replaced("\"schemaVersion\":1", "\"schemaVersion\":0"),
        replaced("\"schemaVersion\":1", "\"schemaVersion\":\"1\""),
        replaced("\"name\":\"Doc\",", ""),
        replaced(id, "not-a-uuid"),
        replaced("\"axis\":\"vertical\"", "\"axis\":\"diagonal\""),
        replaced("\"spacing\":\"md\"", "\"spacing\":\"huge\""),
        replaced("{\"stack\":", "{\"component\":{\"id\":\"pelyx-button\",\"values\":{}},\"stack\":"),
        replaced("{\"stack\":", "{\"other\":1,\"nothing\":"),
        replaced("\"values\":{}", "\"values\":{\"title\":{\"bool\":{\"_0\":1}}}"),
        replaced("\"values\":{}", "\"values\":[]"),
        std::string(PlaygroundDocument::maximumBytes + 1, ' '),
    };
    for (const std::string& text : malformedCases)
        EXPECT_EQ(refusal(text), PlaygroundError::malformed()) << text.substr(0, 200);

    // Nesting far beyond any valid document is refused without exhausting the stack.
    std::string deep = R"({"schemaVersion":1,"name":"x","root":)";
    for (int level = 0; level < 100000; ++level) deep += "[";
    EXPECT_EQ(refusal(deep), PlaygroundError::malformed());
}

TEST(PlaygroundDocumentTests, FileOfExactlyTheLimitIsRead) {
    const std::string good = encoded(PlaygroundDocument("Doc", stack({button()})));
    // JSON allows trailing spaces, so the padding changes the size and not the content. The
    // document must be smaller than the limit, or the unsigned subtraction would wrap.
    const std::string padded = good + std::string(PlaygroundDocument::maximumBytes - good.size(), ' ');
    EXPECT_TRUE(decoded(padded).ok());
}

// The studio writes the file indented: a compact file within the limit whose indented form
// passes it is refused, since no edit of it could ever be saved; one that fits written is read.
TEST(PlaygroundDocumentTests, OnlyADocumentThatCanBeWrittenBackWithinTheLimitIsRead) {
    const std::string good = encoded(PlaygroundDocument("Doc", stack({button()})));
    // Puts a title of the given length into the button. An 'x' needs no escaping, so each one adds
    // exactly one byte to the compact and to the indented form.
    const auto titled = [&](std::size_t length) {
        std::string text = good;
        const std::string empty = "\"values\":{}";
        text.replace(text.find(empty), empty.size(),
                     "\"values\":{\"title\":{\"text\":{\"_0\":\"" + std::string(length, 'x') + "\"}}}");
        return text;
    };
    const std::size_t compactBase = titled(0).size();
    // The bytes that line breaks and indentation add. They depend on the structure and not on the
    // title's length, so the difference measured on an empty title holds for the long ones.
    const std::size_t indentation = fnd::writePrettyJson(decoded(titled(0))->toJson())->size() - compactBase;
    const std::size_t limit = PlaygroundDocument::maximumBytes;

    // The title takes what remains after the structure and its indentation, so the indented form
    // is exactly at the limit and the document is still read.
    const std::string fullWhenWritten = titled(limit - compactBase - indentation);
    ASSERT_EQ(fnd::writePrettyJson(decoded(fullWhenWritten)->toJson())->size(), limit);

    const std::string fullAsFile = titled(limit - compactBase);
    ASSERT_EQ(fullAsFile.size(), limit);
    EXPECT_EQ(refusal(fullAsFile), PlaygroundError::malformed());
    // One more character puts the indented form one byte over the limit, which shows that the
    // bound is exact.
    EXPECT_EQ(refusal(titled(limit - compactBase - indentation + 1)), PlaygroundError::malformed());
}

TEST(PlaygroundDocumentTests, NameLosesControlCharactersAndIsCutTo80Scalars) {
    PlaygroundDocument document("Doc", stack());
    // The name is set on the field and not through the constructor, so the cleaning seen below
    // happens on the way through the JSON form. The newline must go before the cut: cutting first
    // would keep it as one of the 80 scalars and leave 79 letters.
    document.name = "\n" + std::string(100, 'a') + "\x7f";
    const auto read = decoded(encoded(document));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().name, std::string(80, 'a'));

    // The tab is dropped, while accented letters and DEL are kept, as in text values.
    document.name = "Caf\u00e9\tcr\u00e8me\x7f";
    EXPECT_EQ(decoded(encoded(document)).value().name, "Caf\u00e9cr\u00e8me\x7f");
}

TEST(PlaygroundDocumentTests, UnknownOrNonComposableComponentsAreRefusedByName) {
    const PlaygroundDocument document("Doc", stack({PlaygroundNode::makeComponent("pelyx-sheet")}));
    EXPECT_EQ(refusal(encoded(document)), PlaygroundError::unknownComponent("pelyx-sheet"));
}

TEST(PlaygroundDocumentTests, LowerCaseIdsAreRead) {
    const PlaygroundDocument document("Doc", stack());
    std::string text = encoded(document);
    const std::string id = document.root.id.string();
    std::string lower = id;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& character : lower) character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    text.replace(text.find(id), id.size(), lower);
    // Ids compare by value, so the spelling of the hex digits does not make the document
    // different.
    EXPECT_EQ(decoded(text).value(), document);
}

}  // namespace
