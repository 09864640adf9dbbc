package nativeads.bridge;

import recording.Recorder;

/** A banner's settings. A negative delay plays a library that lacks the collapse settings. */
public abstract class RecordingConfig {
  RecordingConfig(Object... settings) { Recorder.note(getClass().getSimpleName(), settings); }

  public void setTimeToEnableCollapse(int delay) {
    if (delay < 0) throw new UnsupportedOperationException("too old");
    Recorder.note("setTimeToEnableCollapse", delay);
  }

  public void setCollapseButtonHideBanner(boolean hides) { Recorder.note("setCollapseButtonHideBanner", hides); }
}
