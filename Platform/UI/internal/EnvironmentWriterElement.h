#pragma once

// A modifier that writes environment values for its subtree.

#include "Platform/UI/Extension/Modifier.h"

namespace ui::detail {

struct EnvironmentWriterData {
    View content;
    const TypeTag* key = nullptr;
    std::function<void(EnvironmentValues&)> write;
    std::shared_ptr<const void> value;
    EqualsFunction equals = nullptr;
};

class EnvironmentWriterElement final : public DataElement<EnvironmentWriterElement, EnvironmentWriterData> {
public:
    void update(Evaluation& evaluation) override;
    bool isTransparent() const override { return true; }
    std::string dumpName() const override { return "Environment " + data().key->name(); }

private:
    EnvironmentValues lastInput_;
    EnvironmentValues lastOutput_;
    std::shared_ptr<const void> lastValue_;
    // The key `lastValue_` was written to: a writer of another key in its place (a modifier
    // that adds one before the others) holds a value of another type.
    const TypeTag* lastKey_ = nullptr;
};

}  // namespace ui::detail
