package probe;

/** What the tests of the bridge itself call. */
public class Probe {
  public interface Listener {
    void onPaid(int precision, long micros, String currency, Object source);

    boolean onAsked();
  }

  public static final String GREETING = "Cúp 🏆";

  public final String madeWith;
  public float density = 2.5f;

  public Probe() { madeWith = "nothing"; }

  public Probe(long number, String text) { madeWith = number + " and " + text; }

  public static String pick(boolean value) { return "boolean " + value; }

  public static String pick(int value) { return "int " + value; }

  public static String pick(long value) { return "long " + value; }

  public static String pick(float value) { return "float " + value; }

  public static String pick(double value) { return "double " + value; }

  public static String pick(Object value) { return "Object"; }

  public static String pick(String value) { return "String " + value; }

  public static String pickType(Class<?> value) { return value.getName(); }

  public static Object echo(Object value) { return value; }

  public static int length(String text) { return text.length(); }

  public void fail() { throw new IllegalStateException("no fill"); }

  private Listener listener;

  public void listen(Listener listener) { this.listener = listener; }

  public boolean ask() { return listener.onAsked(); }

  public void payOnAnotherThread() throws InterruptedException {
    Thread thread = new Thread(() -> listener.onPaid(3, 5_000_000_000L, "USD", this));
    thread.start();
    thread.join();
  }
}
