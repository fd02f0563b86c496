#pragma once
// The HTTP vocabulary: method names, header names and media types as
// constant strings. Each kernel copy has its own set.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

namespace ZK_NS {

namespace HttpMethods {
inline constexpr char Connect[] = "CONNECT";
inline constexpr char Delete[] = "DELETE";
inline constexpr char Get[] = "GET";
inline constexpr char Head[] = "HEAD";
inline constexpr char Merge[] = "MERGE";
inline constexpr char Options[] = "OPTIONS";
inline constexpr char Patch[] = "PATCH";
inline constexpr char Post[] = "POST";
inline constexpr char Put[] = "PUT";
inline constexpr char Trace[] = "TRACE";
}  // namespace HttpMethods

namespace HttpHeaderNames {
inline constexpr char Accept[] = "Accept";
inline constexpr char AcceptCharset[] = "Accept-Charset";
inline constexpr char AcceptEncoding[] = "Accept-Encoding";
inline constexpr char AcceptLanguage[] = "Accept-Language";
inline constexpr char AcceptRanges[] = "Accept-Ranges";
inline constexpr char Age[] = "Age";
inline constexpr char Allow[] = "Allow";
inline constexpr char Authorization[] = "Authorization";
inline constexpr char CacheControl[] = "Cache-Control";
inline constexpr char Connection[] = "Connection";
inline constexpr char ContentEncoding[] = "Content-Encoding";
inline constexpr char ContentLanguage[] = "Content-Language";
inline constexpr char ContentLength[] = "Content-Length";
inline constexpr char ContentLocation[] = "Content-Location";
inline constexpr char ContentMd5[] = "Content-MD5";
inline constexpr char ContentRange[] = "Content-Range";
inline constexpr char ContentType[] = "Content-Type";
inline constexpr char Date[] = "Date";
inline constexpr char ETag[] = "ETag";
inline constexpr char Expect[] = "Expect";
inline constexpr char Expires[] = "Expires";
inline constexpr char From[] = "From";
inline constexpr char Host[] = "Host";
inline constexpr char IfMatch[] = "If-Match";
inline constexpr char IfModifiedSince[] = "If-Modified-Since";
inline constexpr char IfNoneMatch[] = "If-None-Match";
inline constexpr char IfRange[] = "If-Range";
inline constexpr char IfUnmodifiedSince[] = "If-Unmodified-Since";
inline constexpr char LastModified[] = "Last-Modified";
inline constexpr char Location[] = "Location";
inline constexpr char MaxForwards[] = "Max-Forwards";
inline constexpr char Pragma[] = "Pragma";
inline constexpr char ProxyAuthenticate[] = "Proxy-Authenticate";
inline constexpr char ProxyAuthorization[] = "Proxy-Authorization";
inline constexpr char Range[] = "Range";
inline constexpr char Referer[] = "Referer";
inline constexpr char RetryAfter[] = "Retry-After";
inline constexpr char Server[] = "Server";
inline constexpr char TE[] = "TE";
inline constexpr char Trailer[] = "Trailer";
inline constexpr char TransferEncoding[] = "Transfer-Encoding";
inline constexpr char Upgrade[] = "Upgrade";
inline constexpr char UserAgent[] = "User-Agent";
inline constexpr char Vary[] = "Vary";
inline constexpr char Via[] = "Via";
inline constexpr char Warning[] = "Warning";
inline constexpr char WwwAuthenticate[] = "WWW-Authenticate";
}  // namespace HttpHeaderNames

namespace HttpMediaTypes {
inline constexpr char ApplicationAtomXml[] = "application/atom+xml";
inline constexpr char ApplicationHttp[] = "application/http";
inline constexpr char ApplicationJavascript[] = "application/javascript";
inline constexpr char ApplicationJson[] = "application/json";
inline constexpr char ApplicationJsonUtf8[] = "application/json; charset=utf-8";
inline constexpr char ApplicationOctetStream[] = "application/octet-stream";
inline constexpr char ApplicationFormUrlEncoded[] = "application/x-www-form-urlencoded";
inline constexpr char ApplicationXJavascript[] = "application/x-javascript";
inline constexpr char ApplicationXml[] = "application/xml";
inline constexpr char ApplicationZip[] = "application/zip";
inline constexpr char MessageHttp[] = "message/http";
inline constexpr char Text[] = "text";
inline constexpr char TextJavascript[] = "text/javascript";
inline constexpr char TextJson[] = "text/json";
inline constexpr char TextPlain[] = "text/plain";
inline constexpr char TextPlainUtf16[] = "text/plain; charset=utf-16";
inline constexpr char TextPlainUtf16Le[] = "text/plain; charset=utf-16le";
inline constexpr char TextPlainUtf8[] = "text/plain; charset=utf-8";
inline constexpr char TextXJavascript[] = "text/x-javascript";
inline constexpr char TextXJson[] = "text/x-json";
}  // namespace HttpMediaTypes

}  // namespace ZK_NS
