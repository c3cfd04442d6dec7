#pragma once
#include <array>
#include <string>

#include "ui/core/ui_view_son.h"

namespace vorn {

class Picture;
class TextInput;

/// The settings' rating: one to five stars. A low one asks what is wrong, a high one leads on to the store's page.
class RatingPart : public UIViewSon {
public:
    void Read(Fields& fields) override;

    Callback<> onSent;

private:
    void OnCreate() override;
    void OnEnable() override;
    /// 0 is no choice yet.
    void SetStars(int count);
    void EndCardAt(float bottom);
    void Send();
    void OnSaved(bool dataOk, const std::string& data, int64_t serverTime);
    bool isSDK() const { return starCount >= 4; }

    std::array<Picture*, 5> stars{};
    TextInput* mComment = nullptr;
    Node* mOkButton = nullptr;
    Node* mCard = nullptr;
    int starCount = 0;
};

}  // namespace vorn
