package nativeads.bridge;

import recording.Recorder;

public abstract class RecordingBanner extends RecordingAd {
  protected boolean expanded;
  private boolean closeButtonVisible;

  RecordingBanner(NativeAdCallback callback, Object... settings) { super(callback, settings); }

  public void show() throws Exception { present("show"); }
  public void show(boolean isExpanded) throws Exception { present("show", expanded = isExpanded); }
  public void updatePosition(String gravity) { Recorder.note("updatePosition", gravity); }
  public void setCloseButtonVisible(boolean value) { closeButtonVisible = value; }
  public boolean isCloseButtonVisible() { return closeButtonVisible; }
  public boolean isReady() { return adUnitId != null; }
}
