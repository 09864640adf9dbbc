package nativeads.bridge;

public final class BannerOption extends RecordingConfig {
  public BannerOption(String position, int width, int height, boolean isCollapsible, String template, int adChoice) {
    super(position, width, height, isCollapsible, template, adChoice);
  }
}
