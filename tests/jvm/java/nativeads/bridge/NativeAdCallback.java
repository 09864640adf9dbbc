package nativeads.bridge;

public interface NativeAdCallback {
  void onNativeAdLoaded();
  void onAdLoaded();
  void onAdClicked();
  void onAdImpression();
  void onAdOpened();
  void onAdClosed();
  void onAdDismissed();
  void onAdFailedToShow();
  void onAdShowedFullScreenContent();
  void onAdDismissedFullScreenContent();
  void onViewUpdated();
  void onAdDestroyed();
  void onNativeAdFailedToLoad(Object error);
  void onAdFailedToLoad(Object error);
  void onRefreshFailed(Object error);
  void onRefresh(String adUnitId);
  void onPaidEvent(int precision, long valueMicros, String currencyCode);
}
