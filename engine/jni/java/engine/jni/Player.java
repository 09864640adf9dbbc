package engine.jni;

/** Where the host application leaves the activity that shows the game. */
public final class Player {
  public static volatile Object currentActivity;

  private Player() {}

  public static void setCurrentActivity(Object activity) {
    currentActivity = activity;
  }
}
