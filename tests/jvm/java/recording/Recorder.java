package recording;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.FutureTask;

/** The calls that the stand-ins for the ad library received, such as "show(true)". */
public final class Recorder {
  private static final List<String> calls = new ArrayList<>();

  private Recorder() {}

  public static synchronized void note(String method, Object... args) {
    List<String> texts = new ArrayList<>();
    for (Object arg : args) texts.add(String.valueOf(arg));
    calls.add(method + "(" + String.join(", ", texts) + ")");
  }

  /** The calls since the last time, separated by spaces. */
  public static synchronized String take() {
    String taken = String.join(" ", calls);
    calls.clear();
    return taken;
  }

  /** Runs a callback as the library would, on a thread of its own, and waits so that tests keep their order. */
  public static void onLibraryThread(Callable<?> callback) throws Exception {
    FutureTask<?> task = new FutureTask<>(callback);
    new Thread(task).start();
    task.get();
  }
}
