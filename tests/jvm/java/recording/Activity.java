package recording;

import android.util.DisplayMetrics;

/** An activity that is also its own resources, window manager and display: 1080 x 2400 at density 2.75. */
public final class Activity {
  public Activity getResources() { return this; }
  public Activity getWindowManager() { return this; }
  public Activity getDefaultDisplay() { return this; }

  public DisplayMetrics getDisplayMetrics() {
    DisplayMetrics metrics = new DisplayMetrics();
    getMetrics(metrics);
    return metrics;
  }

  public void getMetrics(DisplayMetrics metrics) {
    metrics.density = 2.75f;
    metrics.widthPixels = 1080;
    metrics.heightPixels = 2400;
  }

  @Override public String toString() { return "activity"; }
}
