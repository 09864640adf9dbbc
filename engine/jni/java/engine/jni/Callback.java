package engine.jni;

import java.lang.reflect.Array;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Passes the calls of an interface on to a native handler. */
final class Callback implements InvocationHandler {
  /** The handler's address, or 0 once it is released. Native code uses it while holding this object's monitor. */
  private long handle;

  Object implement(Class<?> type) {
    return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, this);
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] args) {
    if (method.getDeclaringClass() == Object.class) {
      if (method.getName().equals("equals")) return proxy == args[0];
      return method.getName().equals("hashCode") ? (Object) hashCode() : toString();
    }
    dispatch(method.getName(), args == null ? new Object[0] : args);
    return zeroOf(method.getReturnType());
  }

  private static Object zeroOf(Class<?> type) {
    return type.isPrimitive() && type != void.class ? Array.get(Array.newInstance(type, 1), 0) : null;
  }

  private native void dispatch(String method, Object[] args);
}
