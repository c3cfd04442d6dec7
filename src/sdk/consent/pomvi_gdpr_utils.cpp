/*
 * Receives messages from the Java side by method name and turns the consent answer into
 * `onGDPRAgreeEvent`, to which `GDPRManager` listens.
 */
#include "sdk/consent/pomvi_gdpr_utils.h"

#include "engine/core/log.h"

namespace vorn {

void PomviGDPRUtils::Initialize() {
    if (Instance()) return;
    Log::Info("Initialize PomviGDPRUtils");
    MakeInstance();
}

void PomviGDPRUtils::OnCreate() {
    Log::Info("PomviGDPRUtils.Init()");
    Log::Info("PomviGDPRUtils Init()");
}

// A name other than these two is ignored, and a report is only logged.
void PomviGDPRUtils::OnJavaMessage(std::string_view method, const std::string& text) {
    if (method == "onGDPRAgree") onGDPRAgree(text);
    if (method == "doReport") doReport(text);
}

void PomviGDPRUtils::onGDPRAgree(std::string isAgreed) {
    Log::Info("PomviGDPRUtils onGDPRAgree  msg received@@@@@@   return value:{}", isAgreed);
    // "True" thus counts as "true". The inner cast is needed because `tolower` is undefined for
    // negative char values.
    for (char& letter : isAgreed) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // Any other text, the empty one included, raises no event, so the consent state stays as it
    // was.
    if (isAgreed != "true" && isAgreed != "false") return Log::Error("\"{}\" is no answer about consent.", isAgreed);
    (*onGDPRAgreeEvent)(isAgreed == "true");
}

void PomviGDPRUtils::doReport(const std::string& jsonData) {
    Log::Info("PomviGDPRUtils doReport  msg received@@@@@@   return jsonData:{}", jsonData);
}

}  // namespace vorn
