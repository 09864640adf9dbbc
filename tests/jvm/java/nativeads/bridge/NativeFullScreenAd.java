package nativeads.bridge;

import com.google.android.gms.ads.AdRequest;
import recording.Recorder;

public final class NativeFullScreenAd extends RecordingAd {
  public NativeFullScreenAd(Object activity, NativeAdCallback callback) { super(callback, activity); }

  public void loadAd(String id, AdRequest request) throws Exception { load("loadAd", id, request); }
  public void show() throws Exception { present("show"); }
  public void showDelay(long delay) throws Exception { present("showDelay", delay); }
  public void startCountdown() { Recorder.note("startCountdown"); }
  public boolean isAdAvailable() { return !visible; }
  public boolean isShow() { return visible; }
  public String getAdUnitId() { return adUnitId; }
}
