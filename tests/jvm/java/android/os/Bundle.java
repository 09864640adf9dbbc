package android.os;

import java.util.Map;
import java.util.Set;
import java.util.TreeMap;

public final class Bundle {
  private final Map<String, String> values = new TreeMap<>();

  public void putString(String key, String value) { values.put(key, value); }
  public String getString(String key) { return values.get(key); }
  public Set<String> keySet() { return values.keySet(); }
  @Override public String toString() { return values.toString(); }
}
