package android.util;

public final class DisplayMetrics {
  public float density;
  public int widthPixels;
  public int heightPixels;
}
