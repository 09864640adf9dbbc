package engine.jni;

import java.lang.reflect.Array;
import java.lang.reflect.Constructor;
import java.lang.reflect.Executable;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Reaches public members by name for native code. A class as the target stands for its static side. */
final class Members {
  /** In the order in which numbers widen. */
  private static final List<Class<?>> NUMBERS = Arrays.asList(int.class, long.class, float.class, double.class);
  private static final List<Class<?>> BOXES = Arrays.asList(Integer.class, Long.class, Float.class, Double.class);

  private Members() {}

  /** Unlike JNI's own look-up, this sees the application's classes from every thread. */
  static Object load(String name) throws ClassNotFoundException {
    return Class.forName(name);
  }

  static Object construct(String name, Object[] args) throws Throwable {
    Constructor<?> constructor = choose(Arrays.asList(Class.forName(name).getConstructors()), name, args);
    try {
      return constructor.newInstance(args);
    } catch (InvocationTargetException wrapper) {
      throw wrapper.getCause();
    }
  }

  static Object invoke(Object target, String name, Object[] args) throws Throwable {
    if (target.getClass().isArray() && name.equals("get")) return Array.get(target, (Integer) args[0]);

    List<Method> methods = new ArrayList<>();
    if (target instanceof Class) {
      collect((Class<?>) target, name, methods);
      methods.removeIf(method -> !Modifier.isStatic(method.getModifiers()));
    }
    if (methods.isEmpty()) collect(target.getClass(), name, methods);
    try {
      return choose(methods, typeOf(target).getName() + "." + name, args).invoke(target, args);
    } catch (InvocationTargetException wrapper) {
      throw wrapper.getCause();
    }
  }

  static Object read(Object target, String name) throws ReflectiveOperationException {
    if (target.getClass().isArray() && name.equals("length")) return Array.getLength(target);
    Field field = typeOf(target).getField(name);
    field.setAccessible(true);
    return field.get(target);
  }

  private static Class<?> typeOf(Object target) {
    return target instanceof Class ? (Class<?>) target : target.getClass();
  }

  /** The methods of a hidden class, such as a map's key set, can only be called through its supertypes. */
  private static void collect(Class<?> type, String name, List<Method> found) {
    for (Method method : type.getMethods()) {
      if (!method.getName().equals(name)) continue;
      try {
        method.setAccessible(true);
        found.add(method);
      } catch (RuntimeException hidden) {
        if (type.getSuperclass() != null) collect(type.getSuperclass(), name, found);
        for (Class<?> contract : type.getInterfaces()) collect(contract, name, found);
      }
    }
  }

  /** The most specific overload that takes the arguments, as the compiler would pick it. */
  private static <T extends Executable> T choose(List<T> overloads, String name, Object[] args)
      throws NoSuchMethodException {
    List<T> fitting = new ArrayList<>(overloads);
    fitting.removeIf(overload -> !takes(overload.getParameterTypes(), args));
    for (T candidate : fitting) {
      if (fitting.stream().allMatch(other -> isAsSpecific(candidate, other))) return candidate;
    }
    List<String> types = new ArrayList<>();
    for (Object arg : args) types.add(arg == null ? "null" : arg.getClass().getSimpleName());
    throw new NoSuchMethodException(
        name + "(" + String.join(", ", types) + ")" + (fitting.isEmpty() ? "" : " is ambiguous"));
  }

  private static boolean takes(Class<?>[] parameters, Object[] args) {
    if (parameters.length != args.length) return false;
    for (int i = 0; i < args.length; i++) {
      if (!takes(parameters[i], args[i])) return false;
    }
    return true;
  }

  private static boolean takes(Class<?> parameter, Object arg) {
    if (!parameter.isPrimitive()) return arg == null || parameter.isInstance(arg);
    if (parameter == boolean.class) return arg instanceof Boolean;
    int width = arg == null ? -1 : BOXES.indexOf(arg.getClass());
    return width >= 0 && width <= NUMBERS.indexOf(parameter);
  }

  private static boolean isAsSpecific(Executable candidate, Executable other) {
    Class<?>[] own = candidate.getParameterTypes();
    Class<?>[] others = other.getParameterTypes();
    for (int i = 0; i < own.length; i++) {
      boolean narrower = own[i].isPrimitive()
          ? !others[i].isPrimitive() || NUMBERS.indexOf(own[i]) <= NUMBERS.indexOf(others[i])
          : others[i].isAssignableFrom(own[i]);
      if (!narrower) return false;
    }
    return true;
  }
}
