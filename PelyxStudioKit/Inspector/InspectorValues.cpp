/*
 * Keeps a complete map of values for a list of fields, each fitted to its field. The constructors,
 * set() and applying() pass every value through sanitized(), which replaces a value of the wrong
 * kind by the default and fits numbers and texts to their limits; reset() writes the declared
 * defaults directly. The field list and the map are held by shared pointers, so copies are cheap.
 * A change therefore never edits a map in place: it builds a new one and swaps the pointer,
 * leaving other copies as they were.
 */
#include "PelyxStudioKit/Inspector/InspectorValues.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/SnapToStep.h"
#include "Platform/Foundation/Unicode.h"

namespace {

using Kind = InspectorField::Kind;

// Snapped to the grid that starts at the lower bound and rounded to six decimals, which drops the
// noise of the multiplication whatever the step (0.1 * 3 is 0.3, not 0.30000000000000004); the
// rounding may fall below a lower bound with more decimals, which is then the value.
double coercedNumber(double value, const Kind::Number& kind) {
    // With bounds 0 and 1 and a step of 0.1, 0.34 becomes 0.3.
    const double snapped = fnd::snappedToStep(value, kind.lower, kind.upper, kind.step, 6);
    // A lower bound of 0.1234564 would round to 0.123456, just below the range; the bound itself
    // is returned instead.
    return snapped <= kind.lower ? kind.lower : snapped;
}

// Control characters other than the line feed are dropped (in UTF-8 they are single bytes below
// 0x20), then the text is cut to whole user-perceived characters, as many as the field takes
// and as fit in its bytes.
std::string coercedText(const std::string& value, const Kind::Text& kind) {
    std::string filtered;
    filtered.reserve(value.size());
    for (const char byte : value) {
        // Where char is signed, the bytes of a multi-byte character are negative and would fail
        // the comparison without the cast. "a", tab, "b", line feed comes out as "ab" and the line
        // feed.
        if (static_cast<unsigned char>(byte) >= 0x20 || byte == '\n') filtered += byte;
    }
    std::string cut = fnd::graphemePrefix(filtered, kind.maxLength);
    if (cut.size() <= kind.maximumBytes()) return cut;
    std::string fitting;
    for (const std::string& character : fnd::graphemes(cut)) {
        // Stops at the first character that does not fit instead of skipping it, so the result
        // stays a prefix of the text. With maxLength 2 the limit is 16 bytes: "a" followed by a
        // 25-byte family emoji leaves "a".
        if (fitting.size() + character.size() > kind.maximumBytes()) break;
        fitting += character;
    }
    return fitting;
}

}  // namespace

InspectorValues::InspectorValues(std::vector<InspectorField> fields, const InspectorValueMap& given)
    : InspectorValues(Shared{}, std::make_shared<const std::vector<InspectorField>>(std::move(fields)), given) {}

InspectorValues InspectorValues::sharing(std::shared_ptr<const std::vector<InspectorField>> fields,
                                         const InspectorValueMap& values) {
    return InspectorValues(Shared{}, std::move(fields), values);
}

// A null list counts as an empty one, so fieldList can be dereferenced everywhere else.
InspectorValues::InspectorValues(Shared, std::shared_ptr<const std::vector<InspectorField>> fields,
                                 const InspectorValueMap& given)
    : fieldList(fields ? std::move(fields) : std::make_shared<const std::vector<InspectorField>>()) {
    auto coerced = std::make_shared<InspectorValueMap>();
    // Walks the fields, not the given map: entries without a field are dropped and missing ones
    // are filled in, so every field id has a value afterwards.
    for (const InspectorField& each : *fieldList) {
        const auto found = given.find(each.id);
        coerced->insert_or_assign(each.id,
                                  sanitized(found != given.end() ? found->second : each.kind.defaultValue(), each));
    }
    values = std::move(coerced);
}

const InspectorField* InspectorValues::field(const std::string& fieldID) const {
    const auto found = std::find_if(fieldList->begin(), fieldList->end(),
                                    [&](const InspectorField& each) { return each.id == fieldID; });
    return found == fieldList->end() ? nullptr : &*found;
}

// The pointer leads into the current map, which set() and reset() replace. Copy the value if it
// must outlast such a change.
const InspectorValue* InspectorValues::stored(const std::string& fieldID) const {
    const auto found = values->find(fieldID);
    return found == values->end() ? nullptr : &found->second;
}

bool operator==(const InspectorValues& left, const InspectorValues& right) {
    // Copies usually share their list and map, so equal pointers settle the comparison without
    // going through the contents.
    return (left.fieldList == right.fieldList || *left.fieldList == *right.fieldList) &&
           (left.values == right.values || *left.values == *right.values);
}

std::optional<InspectorValue> InspectorValues::operator[](const std::string& fieldID) const {
    const auto found = values->find(fieldID);
    if (found == values->end()) return std::nullopt;
    return found->second;
}

void InspectorValues::set(const std::string& fieldID, const std::optional<InspectorValue>& value) {
    const InspectorField* target = field(fieldID);
    // An unknown field or an absent value changes nothing; in particular, none does not reset the
    // field.
    if (!target || !value) return;
    auto changed = std::make_shared<InspectorValueMap>(*values);
    changed->insert_or_assign(fieldID, sanitized(*value, *target));
    values = std::move(changed);
}

InspectorValues InspectorValues::applying(const InspectorValueMap& changes) const {
    // The same as set() for each entry, with the stored values copied once.
    InspectorValues copy = *this;
    auto changed = std::make_shared<InspectorValueMap>(*values);
    for (const auto& [fieldID, value] : changes) {
        if (const InspectorField* target = field(fieldID))
            changed->insert_or_assign(fieldID, sanitized(value, *target));
    }
    copy.values = std::move(changed);
    return copy;
}

void InspectorValues::reset() {
    auto declared = std::make_shared<InspectorValueMap>();
    for (const InspectorField& each : *fieldList) declared->insert_or_assign(each.id, each.kind.defaultValue());
    values = std::move(declared);
}

// True for an empty field list.
bool InspectorValues::isAtDefaults() const {
    return std::all_of(fieldList->begin(), fieldList->end(), [&](const InspectorField& each) {
        const auto found = values->find(each.id);
        return found != values->end() && found->second == each.kind.defaultValue();
    });
}

// The field's kind selects the overload, which then checks whether the value is of the same case.
InspectorValue InspectorValues::sanitized(const InspectorValue& value, const InspectorField& field) {
    struct Visitor {
        const InspectorValue& value;
        InspectorValue operator()(const Kind::Toggle& kind) const {
            // Tests whether there is a flag, not what it says, so a stored false is kept.
            return value.boolValue() ? value : InspectorValue::bool_(kind.default_);
        }
        InspectorValue operator()(const Kind::Choice& kind) const {
            const auto chosen = value.choiceValue();
            const bool isOption =
                chosen && std::any_of(kind.options.begin(), kind.options.end(),
                                      [&](const InspectorField::Option& option) { return option.id == *chosen; });
            // An id that is not among the options, such as one from a file written with other
            // options, gives way to the default.
            return isOption ? value : InspectorValue::choice(kind.default_);
        }
        InspectorValue operator()(const Kind::Number& kind) const {
            const auto number = value.numberValue();
            // Infinities and NaN must be caught before the snapping: NaN fails every comparison,
            // so the lower bound check in coercedNumber would let it through.
            if (!number || !std::isfinite(*number)) return InspectorValue::number(kind.default_);
            return InspectorValue::number(coercedNumber(*number, kind));
        }
        InspectorValue operator()(const Kind::Text& kind) const {
            const auto text = value.textValue();
            // Only another kind of value brings in the default; an empty text is a valid value and
            // stays empty.
            if (!text) return InspectorValue::text(kind.default_);
            return InspectorValue::text(coercedText(*text, kind));
        }
        InspectorValue operator()(const Kind::Color& kind) const {
            return value.colorValue() ? value : InspectorValue::color(kind.default_);
        }
        InspectorValue operator()(const Kind::Size& kind) const {
            return value.sizeValue() ? value : InspectorValue::size(kind.default_);
        }
    };
    return std::visit(Visitor{value}, field.kind.value());
}
