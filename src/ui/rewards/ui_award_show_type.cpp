/*
 * Draws one award and sends its icon flying to a target. SetData or Double has to come before
 * Play, which picks its path by the stored propId and flies to the stored endPos. A coin award is
 * replaced by a burst of five copies; any other award flies as its own icon.
 */
#include "ui/rewards/ui_award_show_type.h"

#include "data/rules/common_tools.h"
#include "engine/core/random.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/widgets/fly_to_target.h"

namespace vorn {
namespace {

constexpr int kBurstCoins = 5;
constexpr float kBurstReach = 100;
constexpr float kBurstSeconds = 0.2f;

}  // namespace

VORN_COMPONENT(UIAwardShowType);

void UIAwardShowType::Read(Fields& fields) {
    fields.Require("m_Icon", m_Icon);
    fields.Require("m_Num", m_Num);
    fields.Require("m_BgEff", m_BgEff);
}

void UIAwardShowType::SetData(const std::string& id, int num, const Node& target) {
    propId = id;
    // Kept as a pointer, so the target has to outlive the flight.
    endPos = &target;
    m_Icon->SetSprite(CommonTools::PropIcon(id));
    m_Num->SetText(std::to_string(num));
}

// Expects the single amount: 3 shows as 6, and a second call with 3 still shows 6.
void UIAwardShowType::Double(const std::string& id, int num, const Node& target) {
    SetData(id, 2 * num, target);
}

void UIAwardShowType::Play() {
    m_Num->GetNode().SetActive(false);
    if (CommonTools::Proptype(propId) == PropType::Coin) {
        m_Icon->GetNode().SetActive(false);
        m_BgEff->SetActive(false);
        StartRoutine(BurstCoins());
    } else {
        // It stays on what it flew to until the view goes.
        StartRoutine(FlyToTarget({&m_Icon->GetNode()}, endPos, {.returns = false}));
        DelayCall(0.1f, {this, [this] { m_BgEff->SetActive(false); }});
    }
}

// The copies scatter over a square that reaches 100 units to each side, rest for 0.2 seconds, then
// fly.
Routine UIAwardShowType::BurstCoins() {
    Random& random = Random::Cosmetic();
    std::vector<Node*> coins;
    for (int i = 0; i < kBurstCoins; ++i) {
        Sprite* coin = Copy(GetNode(), *m_Icon);
        coin->SetSprite(m_Icon->SpriteName());
        Node& node = coin->GetNode();
        // Play has already hidden the icon that these are copied from, so a copy has to be
        // switched on.
        node.SetActive(true);
        node.SetPosition({random.Range(-kBurstReach, kBurstReach), random.Range(-kBurstReach, kBurstReach)});
        coins.push_back(&node);
    }
    co_await Wait(kBurstSeconds);
    const Flight flight{.interval = 0.05f};
    co_await FlyToTarget(coins, endPos, flight);
}

}  // namespace vorn
