package nativeads.bridge;

public final class NativeMultiIdBannerConfig extends RecordingConfig {
  public NativeMultiIdBannerConfig(String position, int height, String template, int adChoice) {
    super(position, height, template, adChoice);
  }
}
