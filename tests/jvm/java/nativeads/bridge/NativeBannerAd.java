package nativeads.bridge;

import com.google.android.gms.ads.AdRequest;

public final class NativeBannerAd extends RecordingBanner {
  public NativeBannerAd(Object activity, NativeAdCallback callback, BannerOption option) { super(callback, activity); }

  public NativeBannerAd(Object activity, NativeAdCallback callback, String position, int width, int height,
      boolean isCollapsible, String template, int adChoice) {
    super(callback, activity, position, width, height, isCollapsible, template, adChoice);
  }

  public void loadAd(String id, AdRequest request) throws Exception { load("loadAd", id, request); }
  public void refreshAd(String id, AdRequest request) throws Exception { load("refreshAd", id, request); }
  public void setExpanded(boolean value) { expanded = value; }
  public boolean getExpanded() { return expanded; }
  public boolean isAdAvailable(String id) { return !id.equals("empty"); }
  public boolean isShow() { return visible; }
  public String getAdUnitId() { return adUnitId; }
  public int getHeight() { return 150; }
}
