/*
 * Keeps one AdMob banner view and replaces it on each request. Once the ads switch allows it, a
 * request destroys the old view, makes a new one, subscribes to its events and then starts the
 * load, so that no event is missed. Results come back through those events, which go to the log
 * and partly to the analytics hub.
 */
#include "services/ads/collapsible_banner.h"

#include "engine/core/log.h"
#include "platform/ad_network.h"
#include "platform/platform.h"
#include "services/ads/ad_constants.h"
#include "services/analytics/orvane_analysis_manager.h"

namespace brawn {
namespace {

void ReportShown(std::string_view line) {
    if (OrvaneAnalysisManager::Instance)
        OrvaneAnalysisManager::Instance->AdAnalysis(AdController::BannerAdTypes::C_BANNER);
    Log::Info("{}", line);
}

}  // namespace

void AdmobCollapsibleBannerManager::ShowBannerAd() {
    if (AdConstants::shouldDisplayAds()) RequestBannerAd();
}

void AdmobCollapsibleBannerManager::RequestBannerAd() {
    Log::Info("------ REQUESTING BANNER AD COLLASIBLE-------");
    // Must come before the pointer is replaced: after that the old view can no longer be reached
    // from here to be destroyed.
    DestroyAdmobBannerAd();
    bannerView_ = Platform::GetAdNetwork().CreateBannerView(Platform::Publisher().collapsibleBannerAdUnit);
    bannerView_->loaded.Subscribe(*this, [] { ReportShown("------COLLECSIBLE BANNER AD LOADED -------"); });
    bannerView_->fullScreenContentOpened.Subscribe(
        *this, [] { ReportShown("------ SHOWING COLLECSIBLE BANNER AD -------"); });
    bannerView_->loadFailed.Subscribe(*this, [](const std::string& error) {
        Log::Info("------ LOAD FAILED COLLECSIBLE BANNER AD Reason {} -------", error);
    });
    bannerView_->paid.Subscribe(*this, [this](const AdValue& value) {
        if (OrvaneAnalysisManager::Instance)
            OrvaneAnalysisManager::Instance->PaidAdAnalytics("C_BANNER", bannerView_->GetResponseInfo(),
                                                             value);
        Log::Info("------ PAID EVENT BannerAd -------");
    });

    AdRequest request = CreateAdRequest();
    // "bottom" asks AdMob for a banner whose expanded form lines up with the bottom edge of the
    // collapsed one; without this extra the request is for an ordinary banner.
    request.extras["collapsible"] = "bottom";
    bannerView_->LoadAd(request);
}

AdRequest AdmobCollapsibleBannerManager::CreateAdRequest() {
    return {};
}

void AdmobCollapsibleBannerManager::HideAdmobBannerAd() {
    Log::Info("calling hide collecsable banner");
    if (bannerView_) bannerView_->Hide();
}

void AdmobCollapsibleBannerManager::DestroyAdmobBannerAd() {
    if (bannerView_) bannerView_->Destroy();
}

}  // namespace brawn
