package com.google.android.gms.ads;

import com.google.android.gms.ads.initialization.OnInitializationCompleteListener;
import java.util.Map;
import recording.Recorder;

/** Records the library-wide calls, and starts with one ready adapter. */
public final class MobileAds {
  public enum State { NOT_READY, READY }

  public static final class Status {
    public Map<String, Status> getAdapterStatusMap() { return Map.of("house", this); }
    public State getInitializationState() { return State.READY; }
    public String getDescription() { return "fine"; }
  }

  private MobileAds() {}

  public static void initialize(Object activity, OnInitializationCompleteListener listener) throws Exception {
    Recorder.note("initialize", activity);
    Recorder.onLibraryThread(() -> {
      listener.onInitializationComplete(new Status());
      return null;
    });
  }

  public static void disableMediationAdapterInitialization(Object activity) { Recorder.note("disable", activity); }
  public static void setAppVolume(float volume) { Recorder.note("setAppVolume", volume); }
  public static void setAppMuted(boolean muted) { Recorder.note("setAppMuted", muted); }
}
