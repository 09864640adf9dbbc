package nativeads.bridge;

import com.google.android.gms.ads.AdRequest;
import recording.Recorder;

public final class NativeImmersiveAd extends RecordingAd {
  private String layout;

  public NativeImmersiveAd(Object activity, NativeAdCallback callback, NativeImmersiveOptions options) {
    super(callback, activity);
  }

  public void loadAd(String id, AdRequest request) throws Exception { load("loadAd", id, request); }
  public void refreshAd(String id, AdRequest request) throws Exception { load("refreshAd", id, request); }
  public void show(String name) throws Exception { present("show", layout = name); }
  public void updatePosition(int x, int y) { Recorder.note("updatePosition", x, y); }
  public void updatePosition(int x, int y, int w, int h) { Recorder.note("updatePosition", x, y, w, h); }
  public boolean isShowing() { return visible; }
  public String getLayout() { return layout; }

  public void updatePositionAndShow(String name, int x, int y, int w, int h) throws Exception {
    present("updatePositionAndShow", layout = name, x, y, w, h);
  }
}
