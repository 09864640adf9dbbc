package recording;

import android.os.Bundle;
import java.util.Arrays;
import java.util.List;

/** A response in which the first network failed and the second filled. */
public final class Response {
  public static final class Adapter {
    private final boolean filled;

    Adapter(boolean filled) { this.filled = filled; }

    public String getAdapterClassName() { return filled ? "second" : "first"; }
    public String getAdSourceId() { return "source id"; }
    public String getAdSourceName() { return "source"; }
    public String getAdSourceInstanceId() { return "instance id"; }
    public String getAdSourceInstanceName() { return "instance"; }
    public long getLatencyMillis() { return 120; }
    public LoadError getAdError() { return filled ? null : new LoadError(true); }

    public Bundle getCredentials() {
      if (!filled) return null;
      Bundle bundle = new Bundle();
      bundle.putString("app", "1");
      bundle.putString("zone", "2");
      return bundle;
    }
  }

  public List<Adapter> getAdapterResponses() { return Arrays.asList(new Adapter(false), new Adapter(true)); }
  public Adapter getLoadedAdapterResponseInfo() { return new Adapter(true); }
  public String getMediationAdapterClassName() { return "second"; }
  public Bundle getResponseExtras() { return null; }
  public String getResponseId() { return "response"; }
}
