package recording;

/** "No fill", caused by an error that has neither a cause nor a response. */
public final class LoadError {
  private final boolean isCause;

  public LoadError(boolean isCause) { this.isCause = isCause; }

  public int getCode() { return isCause ? 7 : 3; }
  public String getDomain() { return "test"; }
  public String getMessage() { return "No fill"; }
  public LoadError getCause() { return isCause ? null : new LoadError(true); }
  public Response getResponseInfo() { return null; }
  @Override public String toString() { return "error " + getCode(); }
}
