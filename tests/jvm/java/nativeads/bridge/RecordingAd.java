package nativeads.bridge;

import java.lang.reflect.Method;
import recording.LoadError;
import recording.Recorder;
import recording.Response;

/** What the four stand-in ads share. Every unit fills but "empty", and every showing opens and pays. */
public abstract class RecordingAd {
  private static RecordingAd latest;

  private final NativeAdCallback callback;
  protected String adUnitId;
  protected boolean visible;

  RecordingAd(NativeAdCallback callback, Object... settings) {
    this.callback = callback;
    latest = this;
    Recorder.note(getClass().getSimpleName(), settings);
  }

  /** Makes the newest ad send a callback, with sample arguments. */
  public static void send(String name) throws Exception { latest.report(name); }

  public void hide() { visible = false; Recorder.note("hide"); }
  public void destroy() { Recorder.note("destroy"); }
  public Response getResponseInfo() { return new Response(); }

  protected void load(String method, Object... args) throws Exception {
    Recorder.note(method, args);
    if (args[0] instanceof String) adUnitId = (String) args[0];
    report(adUnitId.equals("empty") ? "onNativeAdFailedToLoad" : "onNativeAdLoaded");
  }

  protected void present(String method, Object... args) throws Exception {
    Recorder.note(method, args);
    visible = true;
    report("onAdOpened");
    report("onPaidEvent");
  }

  private void report(String name) throws Exception {
    for (Method method : NativeAdCallback.class.getMethods()) {
      if (method.getName().equals(name)) Recorder.onLibraryThread(() -> method.invoke(callback, argumentsOf(method)));
    }
  }

  private Object[] argumentsOf(Method method) {
    if (method.getParameterCount() == 0) return new Object[0];
    if (method.getParameterCount() == 3) return new Object[] {3, 5_000_000_000L, "USD"};
    return new Object[] {method.getName().equals("onRefresh") ? adUnitId : new LoadError(false)};
  }
}
