/*
 * Decides whether an identifier from a design would clash in C++ with a keyword, a macro, a global
 * name of the C and SystemC headers, or a member of sc_module. The word lists are long string
 * constants, split at their spaces on first use and kept as hash sets of views into those same
 * constants. Each of the five public functions owns one such set in a function-local static that
 * is only read afterwards, so no set-up call is needed and the calls may come in any order. A
 * question first meets a cheap filter of marks, and the hash set gives the exact answer when the
 * mark is set. Three of the functions also judge by spelling, because C++ keeps certain leading
 * underscores for the implementation. The answer is a plain yes or no, and choosing another name
 * is left to the caller.
 */
#include "classes/systemc/reserved_names.h"

#include <algorithm>
#include <bitset>
#include <initializer_list>
#include <unordered_set>
#include <utility>

namespace yelt {
namespace {

// Words are separated by exactly one space, and adjacent literals are joined with nothing between
// them, so a line that is followed by another must end with a space. Without the one after
// "class", the table would hold "classco_await" and lose both keywords. The alternative operator
// spellings such as and, bitor and xor are here because C++ treats them as tokens, not as
// identifiers. typeof is a GNU extension. override and final are left out, since they have a
// meaning only in certain positions and are valid identifiers elsewhere.
constexpr std::string_view keywords =
    "alignas alignof and and_eq asm auto bitand bitor bool break case catch char char16_t char32_t char8_t class "
    "co_await co_return co_yield compl concept const const_cast consteval constexpr constinit continue decltype "
    "default delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline int "
    "long mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public register "
    "reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch template "
    "this thread_local throw true try typedef typeid typename typeof union unsigned using virtual void volatile "
    "wchar_t while xor xor_eq";

// The next three tables are what scripts/list-reserved-names prints.
constexpr std::string_view macros =
    "ADJ_ESTERROR ADJ_FREQUENCY ADJ_MAXERROR ADJ_MICRO ADJ_NANO ADJ_OFFSET ADJ_OFFSET_SINGLESHOT ADJ_OFFSET_SS_READ "
    "ADJ_SETOFFSET ADJ_STATUS ADJ_TAI ADJ_TICK ADJ_TIMECONST AIO_PRIO_DELTA_MAX ATOMIC_BOOL_LOCK_FREE "
    "ATOMIC_CHAR16_T_LOCK_FREE ATOMIC_CHAR32_T_LOCK_FREE ATOMIC_CHAR_LOCK_FREE ATOMIC_FLAG_INIT ATOMIC_INT_LOCK_FREE "
    "ATOMIC_LLONG_LOCK_FREE ATOMIC_LONG_LOCK_FREE ATOMIC_POINTER_LOCK_FREE ATOMIC_SHORT_LOCK_FREE ATOMIC_VAR_INIT "
    "ATOMIC_WCHAR_T_LOCK_FREE BC_BASE_MAX BC_DIM_MAX BC_SCALE_MAX BC_STRING_MAX BIG_ENDIAN BITS_PER_BYTE "
    "BITS_PER_CHAR BITS_PER_DIGIT BITS_PER_DIGIT_TYPE BITS_PER_HALF_DIGIT BITS_PER_INT BITS_PER_INT64 BITS_PER_LONG "
    "BITS_PER_UINT BITS_PER_UINT64 BITS_PER_ULONG BOOL_MAX BOOL_WIDTH BUFSIZ BYTES_PER_DIGIT BYTES_PER_DIGIT_TYPE "
    "BYTE_MASK BYTE_ORDER BYTE_RADIX CHARCLASS_NAME_MAX CHAR_BIT CHAR_MAX CHAR_MIN CHAR_WIDTH CLOCKS_PER_SEC "
    "CLOCK_BOOTTIME CLOCK_BOOTTIME_ALARM CLOCK_MONOTONIC CLOCK_MONOTONIC_COARSE CLOCK_MONOTONIC_RAW "
    "CLOCK_PROCESS_CPUTIME_ID CLOCK_REALTIME CLOCK_REALTIME_ALARM CLOCK_REALTIME_COARSE CLOCK_TAI "
    "CLOCK_THREAD_CPUTIME_ID CLONE_CHILD_CLEARTID CLONE_CHILD_SETTID CLONE_DETACHED CLONE_FILES CLONE_FS CLONE_IO "
    "CLONE_NEWCGROUP CLONE_NEWIPC CLONE_NEWNET CLONE_NEWNS CLONE_NEWPID CLONE_NEWTIME CLONE_NEWUSER CLONE_NEWUTS "
    "CLONE_PARENT CLONE_PARENT_SETTID CLONE_PIDFD CLONE_PTRACE CLONE_SETTLS CLONE_SIGHAND CLONE_SYSVSEM CLONE_THREAD "
    "CLONE_UNTRACED CLONE_VFORK CLONE_VM COLL_WEIGHTS_MAX CPU_ALLOC CPU_ALLOC_SIZE CPU_AND CPU_AND_S CPU_CLR "
    "CPU_CLR_S CPU_COUNT CPU_COUNT_S CPU_EQUAL CPU_EQUAL_S CPU_FREE CPU_ISSET CPU_ISSET_S CPU_OR CPU_OR_S CPU_SET "
    "CPU_SETSIZE CPU_SET_S CPU_XOR CPU_XOR_S CPU_ZERO CPU_ZERO_S CSIGNAL DELAYTIMER_MAX DIGITS_PER_CHAR "
    "DIGITS_PER_INT DIGITS_PER_INT64 DIGITS_PER_LONG DIGITS_PER_UINT DIGITS_PER_UINT64 DIGITS_PER_ULONG DIGIT_MASK "
    "DIGIT_RADIX DIV_CEIL DIV_CEIL2 E2BIG EACCES EADDRINUSE EADDRNOTAVAIL EADV EAFNOSUPPORT EAGAIN EALREADY EBADE "
    "EBADF EBADFD EBADMSG EBADR EBADRQC EBADSLT EBFONT EBUSY ECANCELED ECHILD ECHRNG ECOMM ECONNABORTED ECONNREFUSED "
    "ECONNRESET EDEADLK EDEADLOCK EDESTADDRREQ EDOM EDOTDOT EDQUOT EEXIST EFAULT EFBIG EHOSTDOWN EHOSTUNREACH "
    "EHWPOISON EIDRM EILSEQ EINPROGRESS EINTR EINVAL EIO EISCONN EISDIR EISNAM EKEYEXPIRED EKEYREJECTED EKEYREVOKED "
    "EL2HLT EL2NSYNC EL3HLT EL3RST ELIBACC ELIBBAD ELIBEXEC ELIBMAX ELIBSCN ELNRNG ELOOP EMEDIUMTYPE EMFILE EMLINK "
    "EMSGSIZE EMULTIHOP ENAMETOOLONG ENAVAIL ENETDOWN ENETRESET ENETUNREACH ENFILE ENOANO ENOBUFS ENOCSI ENODATA "
    "ENODEV ENOENT ENOEXEC ENOKEY ENOLCK ENOLINK ENOMEDIUM ENOMEM ENOMSG ENONET ENOPKG ENOPROTOOPT ENOSPC ENOSR "
    "ENOSTR ENOSYS ENOTBLK ENOTCONN ENOTDIR ENOTEMPTY ENOTNAM ENOTRECOVERABLE ENOTSOCK ENOTSUP ENOTTY ENOTUNIQ ENXIO "
    "EOF EOPNOTSUPP EOVERFLOW EOWNERDEAD EPERM EPFNOSUPPORT EPIPE EPROTO EPROTONOSUPPORT EPROTOTYPE ERANGE EREMCHG "
    "EREMOTE EREMOTEIO ERESTART ERFKILL EROFS ESHUTDOWN ESOCKTNOSUPPORT ESPIPE ESRCH ESRMNT ESTALE ESTRPIPE ETIME "
    "ETIMEDOUT ETOOMANYREFS ETXTBSY EUCLEAN EUNATCH EUSERS EWOULDBLOCK EXDEV EXFULL EXIT_FAILURE EXIT_SUCCESS "
    "EXPR_NEST_MAX FD_CLR FD_ISSET FD_SET FD_SETSIZE FD_ZERO FILENAME_MAX FOPEN_MAX FP_ILOGB0 FP_ILOGBNAN FP_INFINITE "
    "FP_INT_DOWNWARD FP_INT_TONEAREST FP_INT_TONEARESTFROMZERO FP_INT_TOWARDZERO FP_INT_UPWARD FP_LLOGB0 FP_LLOGBNAN "
    "FP_NAN FP_NORMAL FP_SUBNORMAL FP_ZERO HALF_DIGIT_MASK HALF_DIGIT_RADIX HOST_NAME_MAX HUGE_VAL HUGE_VALF "
    "HUGE_VALL HUGE_VAL_F128 HUGE_VAL_F32 HUGE_VAL_F32X HUGE_VAL_F64 HUGE_VAL_F64X IEEE_1666_CPLUSPLUS "
    "IEEE_1666_SYSTEMC INFINITY INT16_C INT16_MAX INT16_MIN INT16_WIDTH INT32_C INT32_MAX INT32_MIN INT32_WIDTH "
    "INT64_C INT64_MAX INT64_MIN INT64_WIDTH INT8_C INT8_MAX INT8_MIN INT8_WIDTH INTMAX_C INTMAX_MAX INTMAX_MIN "
    "INTMAX_WIDTH INTPTR_MAX INTPTR_MIN INTPTR_WIDTH INT_FAST16_MAX INT_FAST16_MIN INT_FAST16_WIDTH INT_FAST32_MAX "
    "INT_FAST32_MIN INT_FAST32_WIDTH INT_FAST64_MAX INT_FAST64_MIN INT_FAST64_WIDTH INT_FAST8_MAX INT_FAST8_MIN "
    "INT_FAST8_WIDTH INT_LEAST16_MAX INT_LEAST16_MIN INT_LEAST16_WIDTH INT_LEAST32_MAX INT_LEAST32_MIN "
    "INT_LEAST32_WIDTH INT_LEAST64_MAX INT_LEAST64_MIN INT_LEAST64_WIDTH INT_LEAST8_MAX INT_LEAST8_MIN "
    "INT_LEAST8_WIDTH INT_MAX INT_MIN INT_WIDTH IOV_MAX LC_ADDRESS LC_ADDRESS_MASK LC_ALL LC_ALL_MASK LC_COLLATE "
    "LC_COLLATE_MASK LC_CTYPE LC_CTYPE_MASK LC_GLOBAL_LOCALE LC_IDENTIFICATION LC_IDENTIFICATION_MASK LC_MEASUREMENT "
    "LC_MEASUREMENT_MASK LC_MESSAGES LC_MESSAGES_MASK LC_MONETARY LC_MONETARY_MASK LC_NAME LC_NAME_MASK LC_NUMERIC "
    "LC_NUMERIC_MASK LC_PAPER LC_PAPER_MASK LC_TELEPHONE LC_TELEPHONE_MASK LC_TIME LC_TIME_MASK LINE_MAX "
    "LITTLE_ENDIAN LLONG_MAX LLONG_MIN LLONG_WIDTH LOG2_BITS_PER_BYTE LOGIN_NAME_MAX LONG_BIT LONG_LONG_MAX "
    "LONG_LONG_MIN LONG_MAX LONG_MIN LONG_WIDTH L_ctermid L_cuserid L_tmpnam MATH_ERREXCEPT MATH_ERRNO MAXFLOAT "
    "MAX_CANON MAX_INPUT MB_CUR_MAX MB_LEN_MAX MOD_CLKA MOD_CLKB MOD_ESTERROR MOD_FREQUENCY MOD_MAXERROR MOD_MICRO "
    "MOD_NANO MOD_OFFSET MOD_STATUS MOD_TAI MOD_TIMECONST MQ_PRIO_MAX M_1_PI M_1_PIf M_1_PIf128 M_1_PIf32 M_1_PIf32x "
    "M_1_PIf64 M_1_PIf64x M_1_PIl M_2_PI M_2_PIf M_2_PIf128 M_2_PIf32 M_2_PIf32x M_2_PIf64 M_2_PIf64x M_2_PIl "
    "M_2_SQRTPI M_2_SQRTPIf M_2_SQRTPIf128 M_2_SQRTPIf32 M_2_SQRTPIf32x M_2_SQRTPIf64 M_2_SQRTPIf64x M_2_SQRTPIl M_E "
    "M_Ef M_Ef128 M_Ef32 M_Ef32x M_Ef64 M_Ef64x M_El M_LN10 M_LN10f M_LN10f128 M_LN10f32 M_LN10f32x M_LN10f64 "
    "M_LN10f64x M_LN10l M_LN2 M_LN2f M_LN2f128 M_LN2f32 M_LN2f32x M_LN2f64 M_LN2f64x M_LN2l M_LOG10E M_LOG10Ef "
    "M_LOG10Ef128 M_LOG10Ef32 M_LOG10Ef32x M_LOG10Ef64 M_LOG10Ef64x M_LOG10El M_LOG2E M_LOG2Ef M_LOG2Ef128 M_LOG2Ef32 "
    "M_LOG2Ef32x M_LOG2Ef64 M_LOG2Ef64x M_LOG2El M_PI M_PI_2 M_PI_2f M_PI_2f128 M_PI_2f32 M_PI_2f32x M_PI_2f64 "
    "M_PI_2f64x M_PI_2l M_PI_4 M_PI_4f M_PI_4f128 M_PI_4f32 M_PI_4f32x M_PI_4f64 M_PI_4f64x M_PI_4l M_PIf M_PIf128 "
    "M_PIf32 M_PIf32x M_PIf64 M_PIf64x M_PIl M_SQRT1_2 M_SQRT1_2f M_SQRT1_2f128 M_SQRT1_2f32 M_SQRT1_2f32x "
    "M_SQRT1_2f64 M_SQRT1_2f64x M_SQRT1_2l M_SQRT2 M_SQRT2f M_SQRT2f128 M_SQRT2f32 M_SQRT2f32x M_SQRT2f64 M_SQRT2f64x "
    "M_SQRT2l NAME_MAX NAN NFDBITS NGROUPS_MAX NL_ARGMAX NL_LANGMAX NL_MSGMAX NL_NMAX NL_SETMAX NL_TEXTMAX NULL NZERO "
    "PATH_MAX PDP_ENDIAN PIPE_BUF PTHREAD_ADAPTIVE_MUTEX_INITIALIZER_NP PTHREAD_ATTR_NO_SIGMASK_NP "
    "PTHREAD_BARRIER_SERIAL_THREAD PTHREAD_CANCELED PTHREAD_COND_INITIALIZER PTHREAD_DESTRUCTOR_ITERATIONS "
    "PTHREAD_ERRORCHECK_MUTEX_INITIALIZER_NP PTHREAD_KEYS_MAX PTHREAD_MUTEX_INITIALIZER PTHREAD_ONCE_INIT "
    "PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP PTHREAD_RWLOCK_INITIALIZER "
    "PTHREAD_RWLOCK_WRITER_NONRECURSIVE_INITIALIZER_NP PTHREAD_STACK_MIN PTRDIFF_MAX PTRDIFF_MIN PTRDIFF_WIDTH "
    "P_tmpdir RAND_MAX RENAME_EXCHANGE RENAME_NOREPLACE RENAME_WHITEOUT RE_DUP_MAX RTSIG_MAX SCFX_IEEE_H SCHAR_MAX "
    "SCHAR_MIN SCHAR_WIDTH SCHED_BATCH SCHED_DEADLINE SCHED_FIFO SCHED_IDLE SCHED_ISO SCHED_OTHER SCHED_RESET_ON_FORK "
    "SCHED_RR SC_API SC_API_DEFINED_ SC_API_TEMPLATE_DECL_ SC_API_UNDEFINED_ SC_API_VERSION_STRING SC_ASSERT_ "
    "SC_ATTRIBUTE_H SC_BIGINT_H SC_BIGUINT_H SC_BIT_H SC_BIT_IDS_H SC_BIT_PROXIES_H SC_BOOST_BYTE_ORDER "
    "SC_BOOST_DETAIL_ENDIAN_HPP SC_BOOST_LITTLE_ENDIAN SC_BUFFER_H SC_BV_BASE_H SC_BV_H SC_CHECK_CTE_WL_ "
    "SC_CHECK_DIV_WL_ SC_CHECK_MAX_WL_ SC_CHECK_N_BITS_ SC_CHECK_WL_ SC_CLOCK_H SC_CLOCK_PORTS_H SC_CMNHDR_H "
    "SC_COMMUNICATION_IDS_H SC_CONCATREF_H SC_CONCAT_BOOL_OP SC_CONCAT_HELPER_ SC_CONCAT_HELPER_DEFERRED_ "
    "SC_CONCAT_HELPER_MORE_DEFERRED_ SC_CONCAT_UNDERSCORE_ SC_CONSTANTS_H SC_CONTEXT_H SC_COPYRIGHT SC_CPLUSPLUS "
    "SC_CPLUSPLUS_BASE_ SC_CTHREAD SC_CTOR SC_DECL_HELPER_STRUCT SC_DEFAULT_WRITER_POLICY SC_DEFINE_MESSAGE "
    "SC_DISABLE_VIRTUAL_BIND_CHECK_ SC_DT_MIXED_COMMA_OPERATORS SC_ERROR_IF_ SC_ERROR_IF_IMPL_ SC_EVENT_FINDER "
    "SC_EVENT_H SC_EVENT_QUEUE_H SC_EXCEPT_H SC_EXPAND_HELPER_ SC_EXPORT_H SC_EXTERNS_H SC_FIFO_H SC_FIFO_IFS_H "
    "SC_FIFO_PORTS_H SC_FXDEFS_H SC_FX_IDS_H SC_HASH_H SC_HAS_COVARIANT_VIRTUAL_BASE_ SC_HAS_PROCESS SC_INTERFACE_H "
    "SC_INTWIDTH SC_INT_BASE_H SC_INT_H SC_INT_IDS_H SC_IS_PRERELEASE SC_KERNEL_IDS_H SC_LENGTH_PARAM_H SC_LIKELY_ "
    "SC_LIST_H SC_LITTLE_ENDIAN SC_LOGIC_H SC_LONG_64 SC_LV_BASE_H SC_LV_H SC_MACHINE_H SC_MACROS_H SC_MAKE_FUNC_PTR "
    "SC_MEMPOOL_H SC_METHOD SC_MODULE SC_MODULE_H SC_MODULE_NAME_H SC_MUTEX_H SC_MUTEX_IF_H SC_NAMED SC_NAMED_IMPL_ "
    "SC_NAMED_IMPL_EXPAND_ SC_NAMED_IMPL_EXPAND_SEQ_ SC_NAMED_IMPL_MORE_ SC_NAMED_IMPL_ONE_ SC_NBDEFS_H "
    "SC_NBEXTERNS_H SC_NBUTILS_H SC_NEG SC_NEW SC_NOEXCEPT_ SC_NOEXCEPT_EXPR_ SC_NOSIGN SC_OBJECT_H SC_OBSERVER_ "
    "SC_OBSERVER_DEFAULT_ SC_PORT_H SC_POS SC_PQ_H SC_PRIM_CHANNEL_H SC_PROXY_H SC_REPORT_ERROR SC_REPORT_FATAL "
    "SC_REPORT_H SC_REPORT_HANDLER_H SC_REPORT_INFO SC_REPORT_INFO_VERB SC_REPORT_WARNING SC_SEMAPHORE_H "
    "SC_SEMAPHORE_IF_H SC_SENSITIVE_H SC_SIGNAL_H SC_SIGNAL_IFS_H SC_SIGNAL_PORTS_H SC_SIGNAL_RESOLVED_H "
    "SC_SIGNAL_RESOLVED_PORTS_H SC_SIGNAL_RV_H SC_SIGNAL_RV_PORTS_H SC_SIGNED_H SC_SIMCONTEXT_H SC_STATUS_H_INCLUDED_ "
    "SC_STRINGIFY_HELPER_ SC_STRINGIFY_HELPER_DEFERRED_ SC_STRINGIFY_HELPER_MORE_DEFERRED_ SC_TEMPORARY_H SC_THREAD "
    "SC_TIME_H SC_TPLEXTERN_ SC_TRACE_H SC_UINT_BASE_H SC_UINT_H SC_UNLIKELY_ SC_UNSIGNED_H SC_USE_MEMBER_FUNC_PTR "
    "SC_UTILS_IDS_H SC_VALUE_BASE_H SC_VECTOR_H SC_VECTOR_H_INCLUDED_ SC_VERSION SC_VERSION_MAJOR SC_VERSION_MINOR "
    "SC_VERSION_ORIGINATOR SC_VERSION_PATCH SC_VERSION_PRERELEASE SC_VERSION_RELEASE_DATE SC_VER_H SC_WAIT SC_WAITN "
    "SC_WAIT_CTHREAD_H SC_WAIT_H SC_WAIT_UNTIL SC_WRITER_POLICY_H_INCLUDED_ SC_ZERO SEEK_CUR SEEK_DATA SEEK_END "
    "SEEK_HOLE SEEK_SET SEM_VALUE_MAX SHRT_MAX SHRT_MIN SHRT_WIDTH SIG_ATOMIC_MAX SIG_ATOMIC_MIN SIG_ATOMIC_WIDTH "
    "SIZE_MAX SIZE_WIDTH SNAN SNANF SNANF128 SNANF32 SNANF32X SNANF64 SNANF64X SNANL SSIZE_MAX STA_CLK STA_CLOCKERR "
    "STA_DEL STA_FLL STA_FREQHOLD STA_INS STA_MODE STA_NANO STA_PLL STA_PPSERROR STA_PPSFREQ STA_PPSJITTER "
    "STA_PPSSIGNAL STA_PPSTIME STA_PPSWANDER STA_RONLY STA_UNSYNC SYSC_UTILS_SC_TYPEINDEX_H_INCLUDED_ "
    "SYSC_UTILS_STRING_VIEW_H_INCLUDED_ SYSTEMC_2_3_4 SYSTEMC_H SYSTEMC_INCLUDED SYSTEMC_VERSION TIMER_ABSTIME "
    "TIME_UTC TMP_MAX TTY_NAME_MAX UCHAR_MAX UCHAR_WIDTH UINT16_C UINT16_MAX UINT16_WIDTH UINT32_C UINT32_MAX "
    "UINT32_WIDTH UINT64_C UINT64_MAX UINT64_WIDTH UINT8_C UINT8_MAX UINT8_WIDTH UINTMAX_C UINTMAX_MAX UINTMAX_WIDTH "
    "UINTPTR_MAX UINTPTR_WIDTH UINT_FAST16_MAX UINT_FAST16_WIDTH UINT_FAST32_MAX UINT_FAST32_WIDTH UINT_FAST64_MAX "
    "UINT_FAST64_WIDTH UINT_FAST8_MAX UINT_FAST8_WIDTH UINT_LEAST16_MAX UINT_LEAST16_WIDTH UINT_LEAST32_MAX "
    "UINT_LEAST32_WIDTH UINT_LEAST64_MAX UINT_LEAST64_WIDTH UINT_LEAST8_MAX UINT_LEAST8_WIDTH UINT_MAX UINT_WIDTH "
    "ULLONG_MAX ULLONG_WIDTH ULONG_LONG_MAX ULONG_MAX ULONG_WIDTH USHRT_MAX USHRT_WIDTH WCHAR_MAX WCHAR_MIN "
    "WCHAR_WIDTH WCONTINUED WEOF WEXITED WEXITSTATUS WIFCONTINUED WIFEXITED WIFSIGNALED WIFSTOPPED WINT_MAX WINT_MIN "
    "WINT_WIDTH WNOHANG WNOWAIT WORD_BIT WSTOPPED WSTOPSIG WTERMSIG WUNTRACED XATTR_LIST_MAX XATTR_NAME_MAX "
    "XATTR_SIZE_MAX alloca assert assert_perror be16toh be32toh be64toh declare_cthread_process "
    "declare_method_process declare_thread_process errno htobe16 htobe32 htobe64 htole16 htole32 htole64 issubnormal "
    "le16toh le32toh le64toh linux math_errhandling offsetof pthread_cleanup_pop pthread_cleanup_pop_restore_np "
    "pthread_cleanup_push pthread_cleanup_push_defer_np sc_assert sc_process_h_INCLUDED sc_process_handle_h_INCLUDED "
    "sc_signal_out_if strdupa strndupa unix";

// Names declared at global scope, such as C library functions and types, SystemC classes and
// enumerators, and the namespaces std, sc_core and sc_dt. They differ from the macros above in
// that an inner scope may declare the same name again and hide them, while the preprocessor
// replaces a macro in whatever scope it stands. That is why this table has its own question,
// IsGlobalName, and is not part of IsReservedWord. Several entries are short words that a design
// may well use for a net, for example y1, index, time, select and div.
constexpr std::string_view globalNames =
    "CFT FILE PHASH_DEFAULT_GROW_FACTOR PHASH_DEFAULT_INIT_TABLE_SIZE PHASH_DEFAULT_MAX_DENSITY "
    "PHASH_DEFAULT_REORDER_FLAG PTHREAD_CANCEL_ASYNCHRONOUS PTHREAD_CANCEL_DEFERRED PTHREAD_CANCEL_DISABLE "
    "PTHREAD_CANCEL_ENABLE PTHREAD_CREATE_DETACHED PTHREAD_CREATE_JOINABLE PTHREAD_EXPLICIT_SCHED "
    "PTHREAD_INHERIT_SCHED PTHREAD_MUTEX_ADAPTIVE_NP PTHREAD_MUTEX_DEFAULT PTHREAD_MUTEX_ERRORCHECK "
    "PTHREAD_MUTEX_ERRORCHECK_NP PTHREAD_MUTEX_FAST_NP PTHREAD_MUTEX_NORMAL PTHREAD_MUTEX_RECURSIVE "
    "PTHREAD_MUTEX_RECURSIVE_NP PTHREAD_MUTEX_ROBUST PTHREAD_MUTEX_ROBUST_NP PTHREAD_MUTEX_STALLED "
    "PTHREAD_MUTEX_STALLED_NP PTHREAD_MUTEX_TIMED_NP PTHREAD_PRIO_INHERIT PTHREAD_PRIO_NONE PTHREAD_PRIO_PROTECT "
    "PTHREAD_PROCESS_PRIVATE PTHREAD_PROCESS_SHARED PTHREAD_RWLOCK_DEFAULT_NP PTHREAD_RWLOCK_PREFER_READER_NP "
    "PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP PTHREAD_RWLOCK_PREFER_WRITER_NP PTHREAD_SCOPE_PROCESS "
    "PTHREAD_SCOPE_SYSTEM SC_ABORT SC_ALL_BOUND SC_BEFORE_END_OF_ELABORATION SC_BEFORE_TIMESTEP SC_BIN "
    "SC_BIND_PROXY_NIL SC_BIN_SM SC_BIN_US SC_CACHE_REPORT SC_CSD SC_CTHREAD_PROC_ SC_DEBUG SC_DEC "
    "SC_DEFAULT_CATCH_ACTIONS SC_DEFAULT_ERROR_ACTIONS SC_DEFAULT_FATAL_ACTIONS SC_DEFAULT_INFO_ACTIONS "
    "SC_DEFAULT_STACK_SIZE SC_DEFAULT_WARNING_ACTIONS SC_DISABLE_VIRTUAL_BIND_UNDEFINED_ SC_DISPLAY SC_DO_NOTHING "
    "SC_ELABORATION SC_END_OF_ELABORATION SC_END_OF_INITIALIZATION SC_END_OF_SIMULATION SC_END_OF_UPDATE "
    "SC_ENTRY_FUNC SC_ERROR SC_EXIT_ON_STARVATION SC_FATAL SC_FS SC_FULL SC_HEX SC_HEX_SM SC_HEX_US SC_HIERARCHY_CHAR "
    "SC_HIGH SC_ID_ABORT_ SC_ID_ASSERTION_FAILED_ SC_ID_ASSIGNMENT_FAILED_ SC_ID_ATTEMPT_TO_BIND_CLOCK_TO_OUTPUT_ "
    "SC_ID_ATTEMPT_TO_WRITE_TO_CLOCK_ SC_ID_BACK_ON_EMPTY_LIST_ SC_ID_BAD_SC_MODULE_CONSTRUCTOR_ "
    "SC_ID_BIND_IF_TO_PORT_ SC_ID_BIND_PORT_TO_PORT_ SC_ID_CANNOT_CONVERT_ SC_ID_CLOCK_HIGH_TIME_ZERO_ "
    "SC_ID_CLOCK_LOW_TIME_ZERO_ SC_ID_CLOCK_PERIOD_ZERO_ SC_ID_COMPLETE_BINDING_ SC_ID_CONTEXT_BEGIN_FAILED_ "
    "SC_ID_CONTEXT_END_FAILED_ SC_ID_CONVERSION_FAILED_ SC_ID_CYCLE_MISSES_EVENTS_ SC_ID_DEFAULT_TIME_UNIT_CHANGED_ "
    "SC_ID_DISABLE_WILL_ORPHAN_PROCESS_ SC_ID_DONT_INITIALIZE_ SC_ID_EMPTY_PROCESS_HANDLE_ "
    "SC_ID_END_MODULE_NOT_CALLED_ SC_ID_EVENT_LIST_FAILED_ SC_ID_EVENT_ON_NULL_PROCESS_ SC_ID_EXPORT_OUTSIDE_MODULE_ "
    "SC_ID_FIND_EVENT_ SC_ID_FRONT_ON_EMPTY_LIST_ SC_ID_GEN_UNIQUE_NAME_ SC_ID_GET_IF_ SC_ID_HALT_NOT_ALLOWED_ "
    "SC_ID_HIER_NAME_INCORRECT_ SC_ID_IEEE_1666_DEPRECATION_ SC_ID_ILLEGAL_CHARACTERS_ SC_ID_IMMEDIATE_NOTIFICATION_ "
    "SC_ID_IMMEDIATE_SELF_NOTIFICATION_ SC_ID_INCOMPATIBLE_TYPES_ SC_ID_INCOMPATIBLE_VECTORS_ "
    "SC_ID_INCONSISTENT_API_CONFIG_ SC_ID_INIT_FAILED_ SC_ID_INSERT_EXPORT_ SC_ID_INSERT_MODULE_ SC_ID_INSERT_PORT_ "
    "SC_ID_INSERT_PRIM_CHANNEL_ SC_ID_INSTANCE_EXISTS_ SC_ID_INTERNAL_ERROR_ SC_ID_INVALID_CTE_WL_ "
    "SC_ID_INVALID_DIV_WL_ SC_ID_INVALID_FIFO_SIZE_ SC_ID_INVALID_FX_VALUE_ SC_ID_INVALID_MAX_WL_ "
    "SC_ID_INVALID_N_BITS_ SC_ID_INVALID_O_MODE_ SC_ID_INVALID_SEMAPHORE_VALUE_ SC_ID_INVALID_WL_ "
    "SC_ID_JOIN_ON_METHOD_HANDLE_ SC_ID_KILL_PROCESS_WHILE_UNITIALIZED_ SC_ID_LENGTH_MISMATCH_ SC_ID_LOGIC_X_TO_BOOL_ "
    "SC_ID_LOGIC_Z_TO_BOOL_ SC_ID_MAKE_SENSITIVE_ SC_ID_MAKE_SENSITIVE_NEG_ SC_ID_MAKE_SENSITIVE_POS_ "
    "SC_ID_METHOD_TERMINATION_EVENT_ SC_ID_MODULE_CTHREAD_AFTER_START_ SC_ID_MODULE_METHOD_AFTER_START_ "
    "SC_ID_MODULE_NAME_STACK_EMPTY_ SC_ID_MODULE_THREAD_AFTER_START_ SC_ID_MORE_THAN_ONE_FIFO_READER_ "
    "SC_ID_MORE_THAN_ONE_FIFO_WRITER_ SC_ID_MORE_THAN_ONE_SIGNAL_DRIVER_ SC_ID_NAME_EXISTS_ "
    "SC_ID_NEXT_TRIGGER_NOT_ALLOWED_ SC_ID_NOTIFY_DELAYED_ SC_ID_NOT_EXPECTING_DYNAMIC_EVENT_NOTIFY_ "
    "SC_ID_NOT_IMPLEMENTED_ SC_ID_NO_ASYNC_UPDATE_ SC_ID_NO_BOOL_RETURNED_ SC_ID_NO_DEFAULT_EVENT_ "
    "SC_ID_NO_INT_RETURNED_ SC_ID_NO_PROCESS_SEMANTICS_ SC_ID_NO_SC_LOGIC_RETURNED_ SC_ID_NO_SC_START_ACTIVITY_ "
    "SC_ID_OPERAND_NOT_BOOL_ SC_ID_OPERAND_NOT_SC_LOGIC_ SC_ID_OPERATION_FAILED_ "
    "SC_ID_OPERATION_ON_NON_SPECIALIZED_SIGNAL_ SC_ID_OUT_OF_BOUNDS_ SC_ID_OUT_OF_RANGE_ "
    "SC_ID_PHASE_CALLBACKS_UNSUPPORTED_ SC_ID_PHASE_CALLBACK_FORBIDDEN_ SC_ID_PHASE_CALLBACK_NOT_IMPLEMENTED_ "
    "SC_ID_PHASE_CALLBACK_REGISTER_ SC_ID_PORT_OUTSIDE_MODULE_ SC_ID_PROCESS_ALREADY_UNWINDING_ "
    "SC_ID_PROCESS_CONTROL_CORNER_CASE_ SC_ID_REGISTER_ID_FAILED_ SC_ID_REMOVE_MODULE_ SC_ID_REMOVE_PORT_ "
    "SC_ID_REMOVE_PRIM_CHANNEL_ SC_ID_RESET_PROCESS_WHILE_NOT_RUNNING_ SC_ID_RESOLVED_PORT_NOT_BOUND_ "
    "SC_ID_RETHROW_UNWINDING_ SC_ID_SC_BV_CANNOT_CONTAIN_X_AND_Z_ SC_ID_SC_EXPORT_ALREADY_BOUND_ "
    "SC_ID_SC_EXPORT_HAS_NO_INTERFACE_ SC_ID_SC_EXPORT_NOT_BOUND_AFTER_CONSTRUCTION_ SC_ID_SC_EXPORT_NOT_REGISTERED_ "
    "SC_ID_SC_MODULE_NAME_REQUIRED_ SC_ID_SC_MODULE_NAME_USE_ SC_ID_SET_DEFAULT_TIME_UNIT_ SC_ID_SET_STACK_SIZE_ "
    "SC_ID_SET_TIME_RESOLUTION_ SC_ID_SIMULATION_START_AFTER_ERROR_ SC_ID_SIMULATION_START_AFTER_STOP_ "
    "SC_ID_SIMULATION_START_UNEXPECTED_ SC_ID_SIMULATION_STOP_CALLED_TWICE_ SC_ID_SIMULATION_TIME_OVERFLOW_ "
    "SC_ID_SIMULATION_UNCAUGHT_EXCEPTION_ SC_ID_STACK_SETUP_FAILED_ SC_ID_STOP_MODE_AFTER_START_ "
    "SC_ID_STRING_TOO_LONG_ SC_ID_THROW_IT_IGNORED_ SC_ID_THROW_IT_WHILE_NOT_RUNNING_ SC_ID_TIME_CONVERSION_FAILED_ "
    "SC_ID_UNKNOWN_ERROR_ SC_ID_UNKNOWN_PROCESS_TYPE_ SC_ID_VALUE_NOT_VALID_ SC_ID_VC6_MAX_PROCESSES_EXCEEDED_ "
    "SC_ID_VC6_PROCESS_HELPER_ SC_ID_VECTOR_BIND_EMPTY_ SC_ID_VECTOR_CONTAINS_LOGIC_VALUE_ "
    "SC_ID_VECTOR_INIT_CALLED_TWICE_ SC_ID_VECTOR_NONOBJECT_ELEMENTS_ SC_ID_VECTOR_TOO_LONG_ SC_ID_VECTOR_TOO_SHORT_ "
    "SC_ID_WAIT_DURING_UNWINDING_ SC_ID_WAIT_NEGATIVE_CYCLES_ SC_ID_WAIT_NOT_ALLOWED_ SC_ID_WAIT_N_INVALID_ "
    "SC_ID_WATCHING_NOT_ALLOWED_ SC_ID_WITHOUT_MESSAGE_ SC_ID_WRAP_SM_NOT_DEFINED_ SC_ID_WRONG_VALUE_ "
    "SC_ID_ZERO_LENGTH_ SC_INCLUDE_DESCENDANTS SC_INFO SC_INTERRUPT SC_INVALID_DESCENDANTS SC_LOG SC_LOGIC_0 "
    "SC_LOGIC_1 SC_LOGIC_X SC_LOGIC_Z SC_LOW SC_MANY_WRITERS SC_MAX_SEVERITY SC_MEDIUM SC_METHOD_PROC_ SC_MS "
    "SC_NOBASE SC_NONE SC_NO_DESCENDANTS SC_NO_PROC_ SC_NS SC_OCT SC_OCT_SM SC_OCT_US SC_ONE_OR_MORE_BOUND "
    "SC_ONE_WRITER SC_PAUSED SC_PS SC_RUNNING SC_RUN_TO_TIME SC_SEC SC_SIM_ERROR SC_SIM_OK SC_SIM_USER_STOP "
    "SC_START_OF_SIMULATION SC_STATUS_ANY SC_STATUS_LAST SC_STOP SC_STOPPED SC_STOP_FINISH_DELTA SC_STOP_IMMEDIATE "
    "SC_THREAD_PROC_ SC_THROW SC_UNCHECKED_WRITERS SC_UNITIALIZED SC_UNSPECIFIED SC_US SC_WARNING "
    "SC_ZERO_OR_MORE_BOUND SC_ZERO_TIME _pthread_cleanup_buffer _tolower _toupper a64l abort abs acos acosf acosf128 "
    "acosf32 acosf32x acosf64 acosf64x acosh acoshf acoshf128 acoshf32 acoshf32x acoshf64 acoshf64x acoshl acosl "
    "aligned_alloc api_version_check arc4random arc4random_buf arc4random_uniform asctime asctime_r asin asinf "
    "asinf128 asinf32 asinf32x asinf64 asinf64x asinh asinhf asinhf128 asinhf32 asinhf32x asinhf64 asinhf64x asinhl "
    "asinl asprintf at_negedge at_posedge at_quick_exit atan atan2 atan2f atan2f128 atan2f32 atan2f32x atan2f64 "
    "atan2f64x atan2l atanf atanf128 atanf32 atanf32x atanf64 atanf64x atanh atanhf atanhf128 atanhf32 atanhf32x "
    "atanhf64 atanhf64x atanhl atanl atexit atof atoi atol atoll basename bcmp bcopy blkcnt64_t blkcnt_t blksize_t "
    "bsearch btowc bzero caddr_t calloc canonicalize canonicalize_file_name canonicalizef canonicalizef128 "
    "canonicalizef32 canonicalizef32x canonicalizef64 canonicalizef64x canonicalizel cbrt cbrtf cbrtf128 cbrtf32 "
    "cbrtf32x cbrtf64 cbrtf64x cbrtl ceil ceilf ceilf128 ceilf32 ceilf32x ceilf64 ceilf64x ceill cerr cin clearenv "
    "clearerr clearerr_unlocked clock clock_adjtime clock_getcpuclockid clock_getres clock_gettime clock_nanosleep "
    "clock_settime clock_t clockid_t clone comparison_fn_t cookie_close_function_t cookie_io_functions_t "
    "cookie_read_function_t cookie_seek_function_t cookie_write_function_t copysign copysignf copysignf128 "
    "copysignf32 copysignf32x copysignf64 copysignf64x copysignl cos cosf cosf128 cosf32 cosf32x cosf64 cosf64x cosh "
    "coshf coshf128 coshf32 coshf32x coshf64 coshf64x coshl cosl cout cpu_set_t ctermid ctime ctime_r cuserid daddl "
    "daddr_t daylight ddivl dec default_int_hash_fn default_ptr_hash_fn default_str_hash_fn dev_t dfmal difftime div "
    "div_t dmull double_t dprintf drand48 drand48_data drand48_r drem dremf dreml dsqrtl dsubl duplocale dysize ecvt "
    "ecvt_r endl erand48 erand48_r erf erfc erfcf erfcf128 erfcf32 erfcf32x erfcf64 erfcf64x erfcl erff erff128 "
    "erff32 erff32x erff64 erff64x erfl error_t exit exp exp10 exp10f exp10f128 exp10f32 exp10f32x exp10f64 exp10f64x "
    "exp10l exp2 exp2f exp2f128 exp2f32 exp2f32x exp2f64 exp2f64x exp2l expf expf128 expf32 expf32x expf64 expf64x "
    "expl explicit_bzero expm1 expm1f expm1f128 expm1f32 expm1f32x expm1f64 expm1f64x expm1l f32addf128 f32addf32x "
    "f32addf64 f32addf64x f32divf128 f32divf32x f32divf64 f32divf64x f32fmaf128 f32fmaf32x f32fmaf64 f32fmaf64x "
    "f32mulf128 f32mulf32x f32mulf64 f32mulf64x f32sqrtf128 f32sqrtf32x f32sqrtf64 f32sqrtf64x f32subf128 f32subf32x "
    "f32subf64 f32subf64x f32xaddf128 f32xaddf64 f32xaddf64x f32xdivf128 f32xdivf64 f32xdivf64x f32xfmaf128 "
    "f32xfmaf64 f32xfmaf64x f32xmulf128 f32xmulf64 f32xmulf64x f32xsqrtf128 f32xsqrtf64 f32xsqrtf64x f32xsubf128 "
    "f32xsubf64 f32xsubf64x f64addf128 f64addf64x f64divf128 f64divf64x f64fmaf128 f64fmaf64x f64mulf128 f64mulf64x "
    "f64sqrtf128 f64sqrtf64x f64subf128 f64subf64x f64xaddf128 f64xdivf128 f64xfmaf128 f64xmulf128 f64xsqrtf128 "
    "f64xsubf128 fabs fabsf fabsf128 fabsf32 fabsf32x fabsf64 fabsf64x fabsl fadd faddl fclose fcloseall fcvt fcvt_r "
    "fd_mask fd_set fdim fdimf fdimf128 fdimf32 fdimf32x fdimf64 fdimf64x fdiml fdiv fdivl fdopen feof feof_unlocked "
    "ferror ferror_unlocked fflush fflush_unlocked ffma ffmal ffs ffsl ffsll fgetc fgetc_unlocked fgetpos fgetpos64 "
    "fgets fgets_unlocked fgetwc fgetwc_unlocked fgetws fgetws_unlocked fileno fileno_unlocked finite finitef finitel "
    "float_t flockfile floor floorf floorf128 floorf32 floorf32x floorf64 floorf64x floorl flush fma fmaf fmaf128 "
    "fmaf32 fmaf32x fmaf64 fmaf64x fmal fmax fmaxf fmaxf128 fmaxf32 fmaxf32x fmaxf64 fmaxf64x fmaximum fmaximum_mag "
    "fmaximum_mag_num fmaximum_mag_numf fmaximum_mag_numf128 fmaximum_mag_numf32 fmaximum_mag_numf32x "
    "fmaximum_mag_numf64 fmaximum_mag_numf64x fmaximum_mag_numl fmaximum_magf fmaximum_magf128 fmaximum_magf32 "
    "fmaximum_magf32x fmaximum_magf64 fmaximum_magf64x fmaximum_magl fmaximum_num fmaximum_numf fmaximum_numf128 "
    "fmaximum_numf32 fmaximum_numf32x fmaximum_numf64 fmaximum_numf64x fmaximum_numl fmaximumf fmaximumf128 "
    "fmaximumf32 fmaximumf32x fmaximumf64 fmaximumf64x fmaximuml fmaxl fmaxmag fmaxmagf fmaxmagf128 fmaxmagf32 "
    "fmaxmagf32x fmaxmagf64 fmaxmagf64x fmaxmagl fmemopen fmin fminf fminf128 fminf32 fminf32x fminf64 fminf64x "
    "fminimum fminimum_mag fminimum_mag_num fminimum_mag_numf fminimum_mag_numf128 fminimum_mag_numf32 "
    "fminimum_mag_numf32x fminimum_mag_numf64 fminimum_mag_numf64x fminimum_mag_numl fminimum_magf fminimum_magf128 "
    "fminimum_magf32 fminimum_magf32x fminimum_magf64 fminimum_magf64x fminimum_magl fminimum_num fminimum_numf "
    "fminimum_numf128 fminimum_numf32 fminimum_numf32x fminimum_numf64 fminimum_numf64x fminimum_numl fminimumf "
    "fminimumf128 fminimumf32 fminimumf32x fminimumf64 fminimumf64x fminimuml fminl fminmag fminmagf fminmagf128 "
    "fminmagf32 fminmagf32x fminmagf64 fminmagf64x fminmagl fmod fmodf fmodf128 fmodf32 fmodf32x fmodf64 fmodf64x "
    "fmodl fmul fmull fopen fopen64 fopencookie fpos64_t fpos_t fprintf fputc fputc_unlocked fputs fputs_unlocked "
    "fputwc fputwc_unlocked fputws fputws_unlocked fread fread_unlocked free freelocale freopen freopen64 frexp "
    "frexpf frexpf128 frexpf32 frexpf32x frexpf64 frexpf64x frexpl fromfp fromfpf fromfpf128 fromfpf32 fromfpf32x "
    "fromfpf64 fromfpf64x fromfpl fromfpx fromfpxf fromfpxf128 fromfpxf32 fromfpxf32x fromfpxf64 fromfpxf64x fromfpxl "
    "fsblkcnt64_t fsblkcnt_t fscanf fseek fseeko fseeko64 fsetpos fsetpos64 fsfilcnt64_t fsfilcnt_t fsid_t fsqrt "
    "fsqrtl fstream fsub fsubl ftell ftello ftello64 ftrylockfile funlockfile fwide fwprintf fwrite fwrite_unlocked "
    "fwscanf gamma gammaf gammal gcvt getc getc_unlocked getchar getchar_unlocked getcpu getdate getdate_err "
    "getdate_r getdelim getenv getline getloadavg getpayload getpayloadf getpayloadf128 getpayloadf32 getpayloadf32x "
    "getpayloadf64 getpayloadf64x getpayloadl getpt getsubopt getw getwc getwc_unlocked getwchar getwchar_unlocked "
    "gid_t gmtime gmtime_r grantpt halt hex hypot hypotf hypotf128 hypotf32 hypotf32x hypotf64 hypotf64x hypotl id_t "
    "ifstream ilogb ilogbf ilogbf128 ilogbf32 ilogbf32x ilogbf64 ilogbf64x ilogbl index initstate initstate_r ino64_t "
    "ino_t int16_t int32_t int64 int64_t int8_t int_fast16_t int_fast32_t int_fast64_t int_fast8_t int_least16_t "
    "int_least32_t int_least64_t int_least8_t intmax_t intptr_t ios iostream isalnum isalnum_l isalpha isalpha_l "
    "isascii isblank isblank_l iscanonical iscntrl iscntrl_l isctype isdigit isdigit_l iseqsig isgraph isgraph_l "
    "isinff isinfl islower islower_l isnanf isnanl isprint isprint_l ispunct ispunct_l issignaling isspace isspace_l "
    "istream isupper isupper_l iswalnum iswalnum_l iswalpha iswalpha_l iswblank iswblank_l iswcntrl iswcntrl_l "
    "iswctype iswctype_l iswdigit iswdigit_l iswgraph iswgraph_l iswlower iswlower_l iswprint iswprint_l iswpunct "
    "iswpunct_l iswspace iswspace_l iswupper iswupper_l iswxdigit iswxdigit_l isxdigit isxdigit_l iszero itimerspec "
    "j0 j0f j0f128 j0f32 j0f32x j0f64 j0f64x j0l j1 j1f j1f128 j1f32 j1f32x j1f64 j1f64x j1l jn jnf jnf128 jnf32 "
    "jnf32x jnf64 jnf64x jnl jrand48 jrand48_r key_t l64a labs lcong48 lcong48_r lconv ldexp ldexpf ldexpf128 "
    "ldexpf32 ldexpf32x ldexpf64 ldexpf64x ldexpl ldiv ldiv_t lgamma lgamma_r lgammaf lgammaf128 lgammaf128_r "
    "lgammaf32 lgammaf32_r lgammaf32x lgammaf32x_r lgammaf64 lgammaf64_r lgammaf64x lgammaf64x_r lgammaf_r lgammal "
    "lgammal_r llabs lldiv lldiv_t llogb llogbf llogbf128 llogbf32 llogbf32x llogbf64 llogbf64x llogbl llrint llrintf "
    "llrintf128 llrintf32 llrintf32x llrintf64 llrintf64x llrintl llround llroundf llroundf128 llroundf32 llroundf32x "
    "llroundf64 llroundf64x llroundl locale_t localeconv localtime localtime_r loff_t log log10 log10f log10f128 "
    "log10f32 log10f32x log10f64 log10f64x log10l log1p log1pf log1pf128 log1pf32 log1pf32x log1pf64 log1pf64x log1pl "
    "log2 log2f log2f128 log2f32 log2f32x log2f64 log2f64x log2l logb logbf logbf128 logbf32 logbf32x logbf64 "
    "logbf64x logbl logf logf128 logf32 logf32x logf64 logf64x logl lrand48 lrand48_r lrint lrintf lrintf128 lrintf32 "
    "lrintf32x lrintf64 lrintf64x lrintl lround lroundf lroundf128 lroundf32 lroundf32x lroundf64 lroundf64x lroundl "
    "malloc max_align_t mblen mbrlen mbrtowc mbsinit mbsnrtowcs mbsrtowcs mbstate_t mbstowcs mbtowc memccpy memchr "
    "memcmp memcpy memfrob memmem memmove mempcpy memrchr memset mkdtemp mkostemp mkostemp64 mkostemps mkostemps64 "
    "mkstemp mkstemp64 mkstemps mkstemps64 mktemp mktime mode_t modf modff modff128 modff32 modff32x modff64 modff64x "
    "modfl mrand48 mrand48_r nan nanf nanf128 nanf32 nanf32x nanf64 nanf64x nanl nanosleep nearbyint nearbyintf "
    "nearbyintf128 nearbyintf32 nearbyintf32x nearbyintf64 nearbyintf64x nearbyintl newlocale next_trigger nextafter "
    "nextafterf nextafterf128 nextafterf32 nextafterf32x nextafterf64 nextafterf64x nextafterl nextdown nextdownf "
    "nextdownf128 nextdownf32 nextdownf32x nextdownf64 nextdownf64x nextdownl nexttoward nexttowardf nexttowardl "
    "nextup nextupf nextupf128 nextupf32 nextupf32x nextupf64 nextupf64x nextupl nlink_t noshowbase notify nrand48 "
    "nrand48_r nullptr_t obstack obstack_printf obstack_vprintf oct off64_t off_t ofstream on_exit open_memstream "
    "open_wmemstream ostream pclose perror pid_t popen posix_memalign posix_openpt pow powf powf128 powf32 powf32x "
    "powf64 powf64x powl printf program_invocation_name program_invocation_short_name pselect pthread_atfork "
    "pthread_attr_destroy pthread_attr_getaffinity_np pthread_attr_getdetachstate pthread_attr_getguardsize "
    "pthread_attr_getinheritsched pthread_attr_getschedparam pthread_attr_getschedpolicy pthread_attr_getscope "
    "pthread_attr_getsigmask_np pthread_attr_getstack pthread_attr_getstackaddr pthread_attr_getstacksize "
    "pthread_attr_init pthread_attr_setaffinity_np pthread_attr_setdetachstate pthread_attr_setguardsize "
    "pthread_attr_setinheritsched pthread_attr_setschedparam pthread_attr_setschedpolicy pthread_attr_setscope "
    "pthread_attr_setsigmask_np pthread_attr_setstack pthread_attr_setstackaddr pthread_attr_setstacksize "
    "pthread_attr_t pthread_barrier_destroy pthread_barrier_init pthread_barrier_t pthread_barrier_wait "
    "pthread_barrierattr_destroy pthread_barrierattr_getpshared pthread_barrierattr_init "
    "pthread_barrierattr_setpshared pthread_barrierattr_t pthread_cancel pthread_clockjoin_np pthread_cond_broadcast "
    "pthread_cond_clockwait pthread_cond_destroy pthread_cond_init pthread_cond_signal pthread_cond_t "
    "pthread_cond_timedwait pthread_cond_wait pthread_condattr_destroy pthread_condattr_getclock "
    "pthread_condattr_getpshared pthread_condattr_init pthread_condattr_setclock pthread_condattr_setpshared "
    "pthread_condattr_t pthread_create pthread_detach pthread_equal pthread_exit pthread_getaffinity_np "
    "pthread_getattr_default_np pthread_getattr_np pthread_getconcurrency pthread_getcpuclockid pthread_getname_np "
    "pthread_getschedparam pthread_getspecific pthread_join pthread_key_create pthread_key_delete pthread_key_t "
    "pthread_mutex_clocklock pthread_mutex_consistent pthread_mutex_consistent_np pthread_mutex_destroy "
    "pthread_mutex_getprioceiling pthread_mutex_init pthread_mutex_lock pthread_mutex_setprioceiling pthread_mutex_t "
    "pthread_mutex_timedlock pthread_mutex_trylock pthread_mutex_unlock pthread_mutexattr_destroy "
    "pthread_mutexattr_getprioceiling pthread_mutexattr_getprotocol pthread_mutexattr_getpshared "
    "pthread_mutexattr_getrobust pthread_mutexattr_getrobust_np pthread_mutexattr_gettype pthread_mutexattr_init "
    "pthread_mutexattr_setprioceiling pthread_mutexattr_setprotocol pthread_mutexattr_setpshared "
    "pthread_mutexattr_setrobust pthread_mutexattr_setrobust_np pthread_mutexattr_settype pthread_mutexattr_t "
    "pthread_once pthread_once_t pthread_rwlock_clockrdlock pthread_rwlock_clockwrlock pthread_rwlock_destroy "
    "pthread_rwlock_init pthread_rwlock_rdlock pthread_rwlock_t pthread_rwlock_timedrdlock pthread_rwlock_timedwrlock "
    "pthread_rwlock_tryrdlock pthread_rwlock_trywrlock pthread_rwlock_unlock pthread_rwlock_wrlock "
    "pthread_rwlockattr_destroy pthread_rwlockattr_getkind_np pthread_rwlockattr_getpshared pthread_rwlockattr_init "
    "pthread_rwlockattr_setkind_np pthread_rwlockattr_setpshared pthread_rwlockattr_t pthread_self "
    "pthread_setaffinity_np pthread_setattr_default_np pthread_setcancelstate pthread_setcanceltype "
    "pthread_setconcurrency pthread_setname_np pthread_setschedparam pthread_setschedprio pthread_setspecific "
    "pthread_spin_destroy pthread_spin_init pthread_spin_lock pthread_spin_trylock pthread_spin_unlock "
    "pthread_spinlock_t pthread_t pthread_testcancel pthread_timedjoin_np pthread_tryjoin_np pthread_yield ptrdiff_t "
    "ptsname ptsname_r putc putc_unlocked putchar putchar_unlocked putenv puts putw putwc putwc_unlocked putwchar "
    "putwchar_unlocked qecvt qecvt_r qfcvt qfcvt_r qgcvt qsort qsort_r quad_t quick_exit rand rand_r random "
    "random_data random_r rawmemchr realloc reallocarray realpath register_t remainder remainderf remainderf128 "
    "remainderf32 remainderf32x remainderf64 remainderf64x remainderl remove remquo remquof remquof128 remquof32 "
    "remquof32x remquof64 remquof64x remquol rename renameat renameat2 rewind rindex rint rintf rintf128 rintf32 "
    "rintf32x rintf64 rintf64x rintl round roundeven roundevenf roundevenf128 roundevenf32 roundevenf32x roundevenf64 "
    "roundevenf64x roundevenl roundf roundf128 roundf32 roundf32x roundf64 roundf64x roundl rpmatch sc_abort sc_abs "
    "sc_actions sc_allow_process_control_corners sc_api_version_2_3_4_cxx201703L sc_argc sc_argv sc_assemble_vector "
    "sc_assertion_failed sc_attr_base sc_attr_cltn sc_attribute sc_behavior sc_bigint sc_biguint sc_bind_info "
    "sc_bind_proxy sc_bit sc_buffer sc_bv sc_bv_base sc_byte_heap sc_channel sc_clock sc_clock_negedge_callback "
    "sc_clock_posedge_callback sc_close_vcd_trace_file sc_close_wif_trace_file sc_copyright sc_copyright_string "
    "sc_cor sc_cor_pkg sc_core sc_create_vcd_trace_file sc_create_wif_trace_file sc_cthread_handle sc_cthread_process "
    "sc_curr_proc_handle sc_curr_proc_info sc_curr_proc_kind sc_curr_simcontext sc_default_global_context "
    "sc_delta_count sc_delta_count_at_current_time sc_deprecated_add_trace sc_descendant_inclusion_info sc_digit "
    "sc_direct_access sc_dt sc_elab_and_sim sc_enable_name_checking sc_end_of_simulation_invoked sc_event "
    "sc_event_and_expr sc_event_and_list sc_event_expr sc_event_finder sc_event_finder_t sc_event_list "
    "sc_event_or_expr sc_event_or_list sc_event_queue sc_event_queue_if sc_event_queue_port sc_event_timed "
    "sc_exception sc_export sc_export_base sc_export_registry sc_fifo sc_fifo_blocking_in_if sc_fifo_blocking_out_if "
    "sc_fifo_in sc_fifo_in_if sc_fifo_nonblocking_in_if sc_fifo_nonblocking_out_if sc_fifo_out sc_fifo_out_if "
    "sc_find_event sc_find_object sc_gen_unique_name sc_get_curr_process_handle sc_get_curr_process_kind "
    "sc_get_curr_simcontext sc_get_current_object sc_get_current_process_b sc_get_current_process_handle "
    "sc_get_default_time_unit sc_get_hierarchical_name sc_get_last_created_process_handle sc_get_parent "
    "sc_get_simulator_status sc_get_status sc_get_stop_mode sc_get_time_resolution sc_get_top_level_events "
    "sc_get_top_level_objects sc_halt sc_handle_exception sc_hierarchical_name_exists sc_in sc_in_clk sc_in_resolved "
    "sc_in_rv sc_initialize sc_inout sc_inout_clk sc_inout_resolved sc_inout_rv sc_int sc_int_base sc_interface "
    "sc_invoke_method sc_io_show_base sc_is_prerelease sc_is_running sc_is_unwinding sc_kill sc_length_context "
    "sc_length_param sc_logic sc_logic_0 sc_logic_1 sc_logic_X sc_logic_Z sc_logic_resolution_tbl sc_lv sc_lv_base "
    "sc_lv_resolve sc_main sc_max sc_max_time sc_member_access sc_mempool sc_meta sc_method_handle sc_method_process "
    "sc_min sc_module sc_module_dynalloc sc_module_name sc_module_registry sc_mpobject sc_msg_def sc_mutex "
    "sc_mutex_if sc_name_gen sc_notify_time_compare sc_numrep sc_object sc_object_manager sc_out sc_out_clk "
    "sc_out_resolved sc_out_rv sc_pause sc_pdhash sc_pdhash_iter sc_pending_activity "
    "sc_pending_activity_at_current_time sc_pending_activity_at_future_time sc_phase_callback_registry sc_phash "
    "sc_phash_base sc_phash_base_iter sc_phash_elem sc_phash_iter sc_plist sc_plist_base sc_plist_base_iter "
    "sc_plist_elem sc_plist_iter sc_plist_map_fn sc_port sc_port_b sc_port_base sc_port_policy sc_port_registry "
    "sc_ppq sc_ppq_base sc_prim_channel sc_prim_channel_registry sc_process_b sc_process_handle sc_process_host "
    "sc_process_list sc_process_monitor sc_process_table sc_pvector sc_register_hierarchical_name sc_release "
    "sc_report sc_report_close_default_log sc_report_compose_message sc_report_handler sc_report_handler_proc "
    "sc_reset sc_reset_finder sc_runnable sc_scoped_lock sc_semaphore sc_semaphore_if sc_sensitive sc_sensitive_neg "
    "sc_sensitive_pos sc_set_default_time_unit sc_set_location sc_set_random_seed sc_set_stack_size sc_set_stop_mode "
    "sc_set_time_resolution sc_severity sc_signal sc_signal_bool_deval sc_signal_channel sc_signal_in_if "
    "sc_signal_inout_if sc_signal_invalid_writer sc_signal_logic_deval sc_signal_resolved sc_signal_rv sc_signal_t "
    "sc_signal_write_if sc_signed sc_simcontext sc_simulation_time sc_spawn_options sc_start "
    "sc_start_of_simulation_invoked sc_starvation_policy sc_status sc_stop sc_stop_mode sc_strhash sc_strhash_cmp "
    "sc_strhash_iter sc_strhash_kdup sc_strhash_kfree sc_string_view sc_temp_heap sc_thread_cor_fn sc_thread_handle "
    "sc_thread_process sc_throw_it sc_throw_it_helper sc_time sc_time_params sc_time_stamp "
    "sc_time_to_pending_activity sc_time_tuple sc_time_unit sc_trace sc_trace_delta_cycles sc_trace_file "
    "sc_trace_file_base sc_trace_params sc_trace_params_vec sc_type_index sc_uint sc_uint_base "
    "sc_unregister_hierarchical_name sc_unsigned sc_unwind_exception sc_user sc_vector sc_vector_assembly "
    "sc_vector_base sc_vector_do_bind sc_vector_do_operator_paren sc_vector_element sc_vector_iter sc_verbosity "
    "sc_version sc_version_major sc_version_minor sc_version_originator sc_version_patch sc_version_prerelease "
    "sc_version_release_date sc_version_string sc_vpool sc_warn_port_constructor sc_write_comment sc_writer_policy "
    "sc_writer_policy_check sc_writer_policy_check_delta sc_writer_policy_check_port sc_writer_policy_check_write "
    "sc_writer_policy_nocheck_port sc_writer_policy_nocheck_write sc_zstring_view scalb scalbf scalbl scalbln "
    "scalblnf scalblnf128 scalblnf32 scalblnf32x scalblnf64 scalblnf64x scalblnl scalbn scalbnf scalbnf128 scalbnf32 "
    "scalbnf32x scalbnf64 scalbnf64x scalbnl scanf sched_get_priority_max sched_get_priority_min sched_getaffinity "
    "sched_getcpu sched_getparam sched_getscheduler sched_param sched_rr_get_interval sched_setaffinity "
    "sched_setparam sched_setscheduler sched_yield scoped_flag secure_getenv seed48 seed48_r select setbuf setbuffer "
    "setenv setlinebuf setlocale setns setpayload setpayloadf setpayloadf128 setpayloadf32 setpayloadf32x "
    "setpayloadf64 setpayloadf64x setpayloadl setpayloadsig setpayloadsigf setpayloadsigf128 setpayloadsigf32 "
    "setpayloadsigf32x setpayloadsigf64 setpayloadsigf64x setpayloadsigl setstate setstate_r setvbuf showbase "
    "sigabbrev_np sigdescr_np sigevent signgam significand significandf significandl sigset_t sin sincos sincosf "
    "sincosf128 sincosf32 sincosf32x sincosf64 sincosf64x sincosl sinf sinf128 sinf32 sinf32x sinf64 sinf64x sinh "
    "sinhf sinhf128 sinhf32 sinhf32x sinhf64 sinhf64x sinhl sinl size_t snprintf sprintf sqrt sqrtf sqrtf128 sqrtf32 "
    "sqrtf32x sqrtf64 sqrtf64x sqrtl srand srand48 srand48_r srandom srandom_r sscanf ssize_t std stderr stdin stdout "
    "stpcpy stpncpy strcasecmp strcasecmp_l strcasestr strcat strchr strchrnul strcmp strcoll strcoll_l strcpy "
    "strcspn strdup streambuf streampos streamsize strerror strerror_l strerror_r strerrordesc_np strerrorname_np "
    "strfromd strfromf strfromf128 strfromf32 strfromf32x strfromf64 strfromf64x strfroml strfry strftime strftime_l "
    "strlen strncasecmp strncasecmp_l strncat strncmp strncpy strndup strnlen strpbrk strptime strptime_l strrchr "
    "strsep strsignal strspn strstr strtod strtod_l strtof strtof128 strtof128_l strtof32 strtof32_l strtof32x "
    "strtof32x_l strtof64 strtof64_l strtof64x strtof64x_l strtof_l strtok strtok_r strtol strtol_l strtold strtold_l "
    "strtoll strtoll_l strtoq strtoul strtoul_l strtoull strtoull_l strtouq strverscmp strxfrm strxfrm_l suseconds_t "
    "swprintf swscanf system tan tanf tanf128 tanf32 tanf32x tanf64 tanf64x tanh tanhf tanhf128 tanhf32 tanhf32x "
    "tanhf64 tanhf64x tanhl tanl tempnam tgamma tgammaf tgammaf128 tgammaf32 tgammaf32x tgammaf64 tgammaf64x tgammal "
    "time time_t timed_out timegm timelocal timer_create timer_delete timer_getoverrun timer_gettime timer_settime "
    "timer_t timespec timespec_get timespec_getres timeval timex timezone tm tmpfile tmpfile64 tmpnam tmpnam_r "
    "toascii tolower tolower_l totalorder totalorderf totalorderf128 totalorderf32 totalorderf32x totalorderf64 "
    "totalorderf64x totalorderl totalordermag totalordermagf totalordermagf128 totalordermagf32 totalordermagf32x "
    "totalordermagf64 totalordermagf64x totalordermagl toupper toupper_l towctrans towctrans_l towlower towlower_l "
    "towupper towupper_l tprintf trunc truncf truncf128 truncf32 truncf32x truncf64 truncf64x truncl tzname tzset "
    "u_char u_int u_int16_t u_int32_t u_int64_t u_int8_t u_long u_quad_t u_short ufromfp ufromfpf ufromfpf128 "
    "ufromfpf32 ufromfpf32x ufromfpf64 ufromfpf64x ufromfpl ufromfpx ufromfpxf ufromfpxf128 ufromfpxf32 ufromfpxf32x "
    "ufromfpxf64 ufromfpxf64x ufromfpxl uid_t uint uint16_t uint32_t uint64 uint64_t uint8_t uint_fast16_t "
    "uint_fast32_t uint_fast64_t uint_fast8_t uint_least16_t uint_least32_t uint_least64_t uint_least8_t uintmax_t "
    "uintptr_t ulong ungetc ungetwc unlockpt unsetenv unshare useconds_t uselocale ushort va_list valloc vasprintf "
    "vdprintf vfprintf vfscanf vfwprintf vfwscanf vprintf vscanf vsnprintf vsprintf vsscanf vswprintf vswscanf "
    "vwprintf vwscanf wait wcpcpy wcpncpy wcrtomb wcscasecmp wcscasecmp_l wcscat wcschr wcschrnul wcscmp wcscoll "
    "wcscoll_l wcscpy wcscspn wcsdup wcsftime wcsftime_l wcslen wcsncasecmp wcsncasecmp_l wcsncat wcsncmp wcsncpy "
    "wcsnlen wcsnrtombs wcspbrk wcsrchr wcsrtombs wcsspn wcsstr wcstod wcstod_l wcstof wcstof128 wcstof128_l wcstof32 "
    "wcstof32_l wcstof32x wcstof32x_l wcstof64 wcstof64_l wcstof64x wcstof64x_l wcstof_l wcstok wcstol wcstol_l "
    "wcstold wcstold_l wcstoll wcstoll_l wcstombs wcstoq wcstoul wcstoul_l wcstoull wcstoull_l wcstouq wcswcs "
    "wcswidth wcsxfrm wcsxfrm_l wctob wctomb wctrans wctrans_l wctrans_t wctype wctype_l wctype_t wcwidth wint_t "
    "wmemchr wmemcmp wmemcpy wmemmove wmempcpy wmemset wprintf wscanf y0 y0f y0f128 y0f32 y0f32x y0f64 y0f64x y0l y1 "
    "y1f y1f128 y1f32 y1f32x y1f64 y1f64x y1l yn ynf ynf128 ynf32 ynf32x ynf64 ynf64x ynl";

// Names that a class derived from sc_module inherits, including the ones that come from its bases,
// such as name and kind from sc_object. A member of the derived class with the same name hides the
// inherited one, because C++ name lookup stops at the first class scope that has the name. Some
// entries also stand in other tables: wait is here, in globalNames and in namesOfModels, so three
// of the public functions answer yes to it.
constexpr std::string_view memberNames =
    "add_attribute add_child_event add_child_object append_port async_reset_signal_is at_negedge at_posedge attr_cltn "
    "basename before_end_of_elaboration construction_done defunct detach do_simulation_phase_callback dont_initialize "
    "dump elaboration_done end_module end_of_elaboration end_of_simulation gen_unique_name get_attribute "
    "get_child_events get_child_objects get_parent get_parent_object halt hierarchy_scope kind m_attr_cltn_p "
    "m_child_events m_child_objects m_end_module_called m_module_name_p m_name m_name_gen m_parent m_port_index "
    "m_port_vec m_simc name next_trigger num_attributes orphan_child_events orphan_child_objects phase_cb_mask "
    "positional_bind print register_simulation_phase_callback remove_all_attributes remove_attribute "
    "remove_child_event remove_child_object reset_signal_is sc_get_curr_simcontext sc_module sc_module_init sc_object "
    "sc_object_init sc_process_host sensitive sensitive_neg sensitive_pos set_stack_size simcontext simulation_done "
    "simulation_phase_callback start_of_simulation start_simulation timed_out trace "
    "unregister_simulation_phase_callback wait watching";

// What the generated code calls without qualification, and the members of sc_module that must not be hidden.
constexpr std::string_view namesOfModels =
    "std yelt printf memset pow int64 uint64 wait sensitive sensitive_pos sensitive_neg dont_initialize "
    "before_end_of_elaboration end_of_elaboration start_of_simulation end_of_simulation SC_CURRENT_USER_MODULE "
    "SC_UNCHECKED_WRITERS SC_SEC SC_MS SC_US SC_NS SC_PS SC_FS SC_ZERO_TIME SC_LOGIC_Z SC_DEC SC_HEX SC_OCT sc_core "
    "sc_module sc_in sc_out sc_inout sc_in_rv sc_out_rv sc_inout_rv sc_in_resolved sc_out_resolved sc_inout_resolved "
    "sc_signal sc_signal_rv sc_signal_resolved sc_int sc_uint sc_bigint sc_biguint sc_bv sc_lv sc_logic sc_event "
    "sc_stop sc_time_stamp";

using WordSet = std::unordered_set<std::string_view>;

// Splits the tables at their spaces and merges the words into one set. With the table "asm auto",
// of size 8, the first round finds the space at 3, stores the view (0, 3) "asm" and moves to 4.
// The second round finds no space, takes 8 as the end, stores (4, 4) "auto" and moves to 9, which
// ends the loop. An empty table adds nothing. The set holds views and not copies, so the text of
// the tables has to outlive it; the constants of this file last as long as the program.
WordSet WordsOf(std::initializer_list<std::string_view> tables) {
    WordSet words;
    // The tables are merged without regard to their order. A word that stands in two of them, or
    // twice in one, ends up in the set once, so overlapping tables may be passed together and
    // nothing has to be removed from them first.
    for (const std::string_view table : tables) {
        // The loop has no step of its own, as the body moves start forward. The comparison must be
        // "less than": after the last word start becomes size + 1 and not size, so a test for
        // inequality would miss the end and go on past the table.
        for (std::size_t start = 0; start < table.size();) {
            // The last word has no space behind it, and find then returns npos, the largest
            // size_t. Taking the minimum turns that into the end of the table. Without it, npos +
            // 1 below would wrap round to 0 and the loop would begin the table again without end.
            const std::size_t end = std::min(table.find(' ', start), table.size());
            // The length is end - start, which leaves the space out. Two spaces in a row, or one
            // at the front of a table, would give a length of 0 here and put the empty word into
            // the set, after which an empty name would count as listed. One space at the very end
            // of a table does no harm, because start then equals the size and the loop stops.
            words.insert(table.substr(start, end - start));
            // Steps over the one separating space. For the last word this goes one past the end of
            // the table, which is harmless, since start is compared with the size before it is
            // used again.
            start = end + 1;
        }
    }
    // The set leaves the function by move or without any copy, and either way its views still
    // point into the tables and not into this function's memory.
    return words;
}

// Words, with a mark for the first letter, the last letter and the length of each. A design names every net, instance
// and process, and nearly all of those names miss the marks, so that they need no hashing.
class MarkedWords {
public:
    // Takes whole tables and hands the split words to the other constructor, which sets the marks.
    // A braced list of string views, even a list of one, matches this parameter exactly and is
    // therefore preferred over a conversion to WordSet. That matters: as a WordSet, the same list
    // would be a set in which each table is one enormous word, and no name would be found.
    explicit MarkedWords(std::initializer_list<std::string_view> tables) : MarkedWords(WordsOf(tables)) {}
    // Takes a set that is already split, for callers that derive their words from the tables, as
    // IsReservedWithSuffix does. The set is taken by value and moved into the member, so a
    // temporary gets here without its nodes being copied. Both constructors are explicit, so that
    // neither a list nor a set turns into a MarkedWords unnoticed.
    explicit MarkedWords(WordSet all) : words(std::move(all)) {
        // Walks the member and not the parameter, which has been moved from by now and may be
        // empty. Each word must set its mark here, for Contains believes a clear mark without
        // looking further; a word added to the set without a mark would be reported as absent.
        // Words that share a mark set the same bit again, which changes nothing.
        for (const std::string_view word : words) marks.set(MarkOf(word));
    }

    // The order of the two tests is the point of the class: a clear mark proves that the name is
    // absent, as listed words have set theirs, and && then skips the hashing. A set mark proves
    // nothing by itself. In a set made from the keywords, "fir" gets the same mark as "for",
    // having the same first letter, last letter and length, so the test passes and words.count
    // finds that "fir" is not there. The comparison is exact and heeds case. The name is not kept,
    // so its text need only last for the call.
    bool Contains(std::string_view name) const { return marks.test(MarkOf(name)) && words.count(name) != 0; }

private:
    // Maps a word to a bit number from 0 to markCount - 1, reading two characters whatever the
    // length. The constructor and Contains must go through this same function, for a listed word
    // is found only when both arrive at the same bit. The formula may be changed freely as long as
    // it depends on nothing but the word and stays in that range; a poorer one costs extra hash
    // lookups and leaves the answers as they are.
    static std::size_t MarkOf(std::string_view word) {
        // front and back have no defined result on an empty view, so the empty name gets a fixed
        // mark instead. Bit 0 may also belong to a real word. That does not matter, because the
        // hash set still decides, and the tables contain no empty word.
        if (word.empty()) return 0;
        // Plain char may be signed, and a byte above 127, as in UTF-8 text, would then be
        // negative. The cast gives values from 0 to 255 on every platform, so the sum below is
        // built from non-negative parts.
        const auto first = static_cast<unsigned char>(word.front());
        // For a name of one letter this is the same character as the first, which is fine: "a"
        // simply counts its letter twice, once with each weight.
        const auto last = static_cast<unsigned char>(word.back());
        // For "for" this is 102 * 64 + 114 * 8 + 3 = 7443, and 7443 % 4096 = 3347. For "wait" it
        // is 119 * 64 + 116 * 8 + 4 = 8548, which gives 356. The weights do not keep the three
        // parts apart: a length of 8 or more runs into the steps of the last letter, so that with
        // equal first letters, nine characters ending in "a" meet one character ending in "b".
        // Such meetings merely lead to a hash lookup. The remainder is needed because bitset::set
        // and bitset::test throw for a position outside the set.
        return (first * 64 + last * 8 + word.size()) % markCount;
    }

    // 4096 is 64 * 64, so the first character counts modulo 64. Capital letters then start at
    // steps 1 to 26, the underscore at 31 and small letters at 33 to 58, which keeps these
    // starting points distinct. The bitset takes 512 bytes for each MarkedWords. A larger number
    // would let fewer foreign names through to the hash set, a smaller one more, without a change
    // in the answers. The constant has to be declared before marks, whose type uses it, while the
    // body of MarkOf may refer to it from further up.
    static constexpr std::size_t markCount = 4096;
    // The exact words, as views that own no text. Whoever builds a MarkedWords must therefore pass
    // text that lives at least as long as the object; here that is the constant tables, or parts
    // of them. After the constructor nothing adds to the set, which keeps it in step with the
    // marks.
    WordSet words;
    // Starts with all bits clear, as a bitset does by default, and gets its bits in the
    // constructor. One bit may stand for several words, so a single word could not be taken out
    // again by clearing its bit: the others that share it would then be missed.
    std::bitset<markCount> marks;
};

// Recognises by spelling the names that C++ reserves for the implementation: two leading
// underscores, or one followed by a capital letter. Compilers and their headers define far more of
// these than a table could list, and they vary, so a rule takes the place of entries. "__clk" and
// "_Reset" match, while "_reset", "_1" and "_" do not. Names such as _tolower, which escape the
// rule because of the small letter, stand in globalNames instead.
bool BelongsToCompiler(std::string_view name) {
    // The size test must come first, since it keeps name[0] and name[1] from being read in an
    // empty name or one of a single character. The comparison with 'A' and 'Z' covers the ASCII
    // capitals and, unlike isupper, does not depend on the locale.
    return name.size() >= 2 && name[0] == '_' && (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z'));
}

}  // namespace

// Tells whether the name is unusable as an identifier wherever it stands, be it a local variable,
// a member or a class. Keywords and macros are put together for that reason: no scope and no
// qualification gets round either of them. For "register", "assert" and "EOF" the answer is yes.
// For "eof" it is no, as case counts, and for "printf" it is no as well, since that is an ordinary
// function which another scope may hide.
bool IsReservedWord(std::string_view name) {
    // Built when control first passes here and kept until the program ends. Since C++11 one thread
    // does the building while others that arrive wait for it, and afterwards the object is const
    // and merely read. The tables are compile-time constants, so the set comes out complete even
    // if the first call is made while other static objects are still being set up.
    static const MarkedWords words({keywords, macros});
    // The spelling rule costs two comparisons or so and goes first, which spares names with
    // reserved underscores the table lookup. An empty name fails both tests and is not reserved.
    return BelongsToCompiler(name) || words.Contains(name);
}

// Answers for the name with an underscore put behind it, and not for the name itself. The two
// questions are independent. "SC_ASSERT" is not in the tables but "SC_ASSERT_" is, so
// IsReservedWord says no and this function says yes. With "for" it is the other way round, because
// "for_" is an ordinary identifier. Code that wants to use both the bare name and the longer one
// has to ask both functions.
bool IsReservedWithSuffix(std::string_view name) {
    // A lone underscore followed by another one starts with two, which is reserved, so it is
    // caught here although BelongsToCompiler turns it down for its length. A name that already has
    // a reserved beginning keeps it whatever is added at the end. The test for an empty name must
    // stay in front, as it guards the reading of name[0]. This return lies before the static
    // below, so such names do not cause the set to be built.
    if (!name.empty() && name[0] == '_' && (name.size() == 1 || BelongsToCompiler(name))) return true;
    // The lambda is called on the spot, and just once, as part of initialising the static. It
    // returns a WordSet, which selects the constructor that takes finished words, since the stems
    // are computed and do not stand in a table of their own.
    static const MarkedWords stems([] {
        WordSet all;
        // The set from WordsOf is a temporary that the loop keeps alive until it ends. It is gone
        // afterwards, but the stems stay valid, because the views lead to the constant tables and
        // not into that set. The order in which the words come is unspecified and has no influence
        // on the result.
        for (const std::string_view word : WordsOf({keywords, macros})) {
            // Stores the word without its final underscore, so "SC_LIKELY_" becomes "SC_LIKELY".
            // Looking up the bare name among these stems gives the same answer as looking up name
            // + "_" among the words, without building a new string for each question. Just one
            // underscore is removed. The condition on the size keeps a word "_" from leaving an
            // empty stem, with which the empty name would be reported as reserved.
            if (word.size() > 1 && word.back() == '_') all.insert(word.substr(0, word.size() - 1));
        }
        // Returned by value and then moved into stems, so the nodes built here are reused.
        return all;
    }());
    // Reached by the empty name too, for which the answer is no, as the stems contain no empty
    // word.
    return stems.Contains(name);
}

// Covers what IsReservedWord covers and adds the names in namesOfModels, so a yes from that
// function implies a yes from this one, and asking both is needless. "wait" and "sc_signal" are
// valid C++ identifiers and not reserved, yet they are taken here. "sc_start" gets a no, for it is
// a global name of SystemC that namesOfModels does not list. When the generated code begins to use
// a further name without qualification, that name has to go into namesOfModels for this function
// to know of it.
bool IsTakenByModels(std::string_view name) {
    // A set of its own, which holds the keywords and macros a second time. The extra cost is the
    // nodes of the set, as the text is shared, and in return a question needs one lookup instead
    // of two.
    static const MarkedWords words({keywords, macros, namesOfModels});
    // The underscore rule has to be repeated here because it is no part of the tables: "_Reset"
    // stands in none of the three and would otherwise pass.
    return BelongsToCompiler(name) || words.Contains(name);
}

// Tells whether a header declares the name at global scope, so that a declaration of the same name
// there could conflict with it. It is narrower than it may seem: keywords, macros and the
// underscore rule are not looked at, so "for" and "__clk" get a no. A caller that wants a valid
// identifier has to ask IsReservedWord or IsTakenByModels as well.
bool IsGlobalName(std::string_view name) {
    // The braces around the single table are needed to form the list that the constructor splits
    // into words. This set is by far the largest of the five, and it is not built unless this
    // function is called.
    static const MarkedWords words({globalNames});
    // No spelling rule is applied here, so a name with a leading underscore counts just when the
    // table has it, as with "_toupper".
    return words.Contains(name);
}

// Tells whether a class derived from sc_module already inherits the name. The answer concerns
// members of such a class: "name" or "kind" as a member would hide the inherited function, and
// calls through the derived class would then find the new member. Neither of the two is in
// namesOfModels, so IsTakenByModels says no to them and does not replace this question.
bool IsModuleMember(std::string_view name) {
    // Contains the names that the table lists and nothing else; the members a generated class
    // declares itself are unknown here, so clashes between those have to be found by other means.
    static const MarkedWords words({memberNames});
    // As in IsGlobalName, keywords and names with reserved underscores get a no unless the table
    // has them, so this answer alone does not make a name usable.
    return words.Contains(name);
}

}  // namespace yelt
