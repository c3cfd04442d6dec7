/*
 * Gives testers two number inputs, each with its own button. The first previews a level through
 * `UILevelReviewPanel`, the second stores full stars for every level up to the number. `NumberIn`
 * checks both inputs, and a bad one changes nothing.
 */
#include <limits>

#include "data/player/global_data.h"
#include "data/rules/type_extend.h"
#include "data/tables/table_manager.h"
#include "engine/widgets/text_input.h"
#include "ui/core/ui_manager.h"

namespace vorn {
namespace {

/// None unless the input holds a whole number from 1 to `most`.
std::optional<int> NumberIn(const TextInput& input, int64_t most) {
    const std::optional<int64_t> number = TypeExtend::TryInt64(input.Value());
    // The range is checked in 64 bits, before the cast to int.
    if (!number || *number < 1 || *number > most) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

/// A tester's short cuts: preview any level, or mark the first levels as won.
class UIGMPanel : public UIView {
public:
    void Read(Fields& fields) override {
        fields.Require("mInput", mInput);
        fields.Require("mJump", mJump);
        fields.Require("mBg", mBg);
        fields.Require("mInput1", mInput1);
        fields.Require("mUnlock", mUnlock);
    }

private:
    void OnCreate() override {
        AddButtonEvent(*mJump, {this, &UIGMPanel::ClickJump});
        AddButtonEvent(*mUnlock, {this, &UIGMPanel::ClickUnlock});
        AddButtonEvent(*mBg, {this, &UIGMPanel::Close});
    }

    void ClickJump() {
        // Not checked against the level table: the preview itself tells the player when a level is
        // missing.
        const std::optional<int> level = NumberIn(*mInput, std::numeric_limits<int>::max());
        if (!level) return;
        Close();
        UIManager::OpenUI<UILevelReviewPanel>(*level);
    }

    void ClickUnlock() {
        // A number above the count of levels is refused, not capped: with 50 levels, 51 gives 0
        // and the loop does not run.
        const int last = NumberIn(*mInput1, std::ssize(TableManager::GetTable<Table_Level>()->m_DataList)).value_or(0);
        for (int level = 1; level <= last; ++level) GlobalData::UpdateLevel(level, kMaxStars, 0);
    }

    TextInput* mInput = nullptr;
    Node* mJump = nullptr;
    Node* mBg = nullptr;
    TextInput* mInput1 = nullptr;
    Node* mUnlock = nullptr;
};
VORN_COMPONENT(UIGMPanel);

}  // namespace vorn
