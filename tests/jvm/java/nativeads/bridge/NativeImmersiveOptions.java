package nativeads.bridge;

import recording.Recorder;

public final class NativeImmersiveOptions {
  public NativeImmersiveOptions(int adChoice) { Recorder.note("NativeImmersiveOptions", adChoice); }

  public void setRefreshInterval(float seconds) { Recorder.note("setRefreshInterval", seconds); }
}
