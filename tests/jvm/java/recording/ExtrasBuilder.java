package recording;

import android.os.Bundle;
import java.util.HashMap;

/** A mediated network's builder, which has nothing to say about empty extras. */
public final class ExtrasBuilder {
  public Class<?> getAdapterClass() { return ExtrasBuilder.class; }

  public Bundle buildExtras(HashMap<String, String> extras) {
    if (extras.isEmpty()) return null;
    Bundle bundle = new Bundle();
    extras.forEach(bundle::putString);
    return bundle;
  }
}
