package org.tidyburg.test;

// A host whose methods throw while `failing` is set, and record normally otherwise.
public final class ThrowingHost {
  public static boolean failing;
  public static int calls;
  public static String lastEvent;

  private ThrowingHost() {}

  private static void maybeFail(String what) {
    calls++;
    if (failing) throw new IllegalStateException(what + " failed on purpose");
  }

  public static void requestReview() {
    maybeFail("requestReview");
  }

  public static void logEvent(String name) {
    maybeFail("logEvent");
    lastEvent = name;
  }

  public static void ShareTo(String name) {
    maybeFail("ShareTo");
  }

  public static boolean disableRender() {
    maybeFail("disableRender");
    return true;
  }
}
