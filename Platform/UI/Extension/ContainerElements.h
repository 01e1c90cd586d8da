#pragma once

// Elements that only group others: components (their body), view modifiers with a body,
// groups and ForEach. They are transparent in layout: their children stand in for them.

#include <unordered_map>

#include "Platform/UI/Component.h"
#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/ForEach.h"

namespace ui::detail {

class ComponentElement final : public Element {
public:
    void update(Evaluation& evaluation) override;
    bool isTransparent() const override { return true; }
};

class ModifierBodyElement final : public Element {
public:
    void update(Evaluation& evaluation) override;
    bool isTransparent() const override { return true; }
};

class GroupElement final : public DataElement<GroupElement, std::vector<View>> {
public:
    void update(Evaluation& evaluation) override;
    bool isTransparent() const override { return true; }
    std::string dumpName() const override { return "Group"; }
};

// A ForEach's children, matched to their elements by id (not position).
class ForEachElement final : public DataElement<ForEachElement, std::shared_ptr<const ForEachSource>> {
public:
    void update(Evaluation& evaluation) override;
    bool isTransparent() const override { return true; }
    std::string dumpName() const override { return "ForEach"; }
    const std::vector<AnyHashable>* childIds() const override { return &ids_; }

private:
    std::vector<AnyHashable> ids_;  // parallel to children
};

}  // namespace ui::detail
