package nativeads.bridge;

import com.google.android.gms.ads.AdRequest;
import recording.Recorder;

public final class NativeMultiIdBanner extends RecordingBanner {
  private boolean fakeCollapseButton;

  public NativeMultiIdBanner(Object activity, NativeAdCallback callback, NativeMultiIdBannerConfig config) {
    super(callback, activity);
  }

  public void loadAds(String id1, String id2, AdRequest request) throws Exception { load("loadAds", id1, id2, request); }
  public void refreshAds(AdRequest request) throws Exception { load("refreshAds", request); }
  public void setExpand(boolean value) { expanded = value; }
  public void useFakeCollapseButton(boolean use) { Recorder.note("useFakeCollapseButton", fakeCollapseButton = use); }
  public void useMultipleExpanded(boolean use) { Recorder.note("useMultipleExpanded", use); }
  public boolean canUseFakeCollapseButton() { return fakeCollapseButton; }
  public boolean isExpanded() { return expanded; }
  public boolean isVisible() { return visible; }
}
