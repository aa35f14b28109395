// Freight by destination: postal-code intervals, the postal service's prices and deadlines per weight band, the
// company's own bands of an interval, and the branch's postal contract (its password kept protected).
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCampos.h"
#include "core/uContextoNS.h"
#include "core/uDrvDev.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "platform/os/Errors.h"
#include "platform/os/Protect.h"
#include "platform/os/Settings.h"

#include <QDir>

namespace {

using F = db::FieldType;

// Every station of the installation reads this key, so each one can hand the password to the postal request.
QString ArquivoChaveInstalacao()
{
    const QString nome = os::ReadSettingString("Seguranca/ArquivoChaveInstalacao", "Mor3Chave.key");
    return QDir::isAbsolutePath(nome) ? nome : ArquivoPrograma(nome);
}

QString ProtegeSenhaContrato(const QString& texto)
{
    return os::ProtectShared(texto, ArquivoChaveInstalacao());
}

// MostraTextosOut keeps a reference to this table, so it has to stay at namespace scope rather
// than become a local of LigaCep.
const std::vector<TextoColunaOut> cepTextos = {
    {"ECCFTIPOPESO", "P", "P - Peso Real"},
    {"ECCFTIPOPESO", "C", "C - Peso Cúbico"},
};

const char* const cepSQLValor =
    "select vs.*, ic.ICCEPINICIAL, ic.ICCEPFINAL, ic.ICCEPCONSULTA, ic.ICDESCRICAO\nfrom AUGC80ECVS vs\n"
    "left join AUGC80ECIC ic on ic.ICCODIGO = vs.ICCODIGO";
const char* const cepMascara = "99999999;1; ";
const char* const cepSQLSenha = "select EASENHACORREIOS from AUGC80ECEA where EACODIGO = :EACODIGO";

const RegistroInstrucoes cepInstrucoes{"TdmOut.Cep", [] { return QStringList{cepSQLSenha}; }};

} // namespace

// Weight bands that name the price and deadline columns of AUGC80ECVS: faixa is the column suffix,
// rotulo the caption. The list is built on the first call and shared afterwards, and a band added
// here also adds two columns that the table must have.
const std::vector<FaixaPesoCep>& FaixasPesoCep()
{
    static const std::vector<FaixaPesoCep> faixas = [] {
        std::vector<FaixaPesoCep> r{{"00299", 0.299, "0,299"}, {"00999", 0.999, "0,999"}};
        // Padding to two digits keeps the suffix five characters long: 1 gives 01999, 1.999 and
        // "1,999"; 29 gives 29999, 29.999 and "29,999". With the two bands under one kilo that
        // makes 31.
        for (int kg = 1; kg <= 29; ++kg)
            r.push_back({QString("%1").arg(kg, 2, 10, QChar('0')) + "999", kg + 0.999, QString::number(kg) + ",999"});
        return r;
    }();
    return faixas;
}

void TdmOut::LigaCep()
{
    ConectaOut({&quIntervaloCep, &quCepValorServico, &QuFaixaIntCEP, &quECParam});

    // ---- intervals
    quIntervaloCep.SetSQLText("select * from AUGC80ECIC");
    const QStringList colunasIC =
        DeclaraCamposOut(quIntervaloCep, {{"ICCODIGO", F::ftInteger, 0, "Código"},
                                          {"ICDESCRICAO", F::ftString, 40, "Descrição"},
                                          {"ICCEPINICIAL", F::ftString, 9, "CEP Inicial", nullptr, cepMascara},
                                          {"ICCEPFINAL", F::ftString, 9, "CEP Final", nullptr, cepMascara},
                                          {"ICCEPCONSULTA", F::ftString, 9, "CEP Consulta", nullptr, cepMascara},
                                          {"FOCODIGO", F::ftString, 5, "Cód. Transp."},
                                          {"ICDIASENTREGA", F::ftInteger, 0, "Dias para Entrega"}});
    quIntervaloCep.FieldByName("ICCODIGO").Required = true;
    LigaGravacaoColunas(quIntervaloCep, usIntervaloCep, "AUGC80ECIC", colunasIC, {"ICCODIGO"});
    DeclararQuery(quIntervaloCep);
    // The number is set after the event, so it replaces whatever the event left in ICCODIGO.
    quIntervaloCep.OnNewRecord = [this](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
        ds.FieldByName("ICCODIGO").SetAsInteger(dm_.MaximoDado("ICCODIGO", "AUGC80ECIC", {}, {}) + 1);
    };
    quIntervaloCep.BeforePost = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREPOST"); };
    NumeraNaGravacaoOut(quIntervaloCep, "ICCODIGO", "AUGC80ECIC");

    // ---- prices and deadlines of the postal services
    quCepValorServico.SetSQLText(cepSQLValor);
    std::vector<CampoOut> campos{{"ICCODIGO", F::ftInteger, 0, "Código Intervalo"},
                                 {"VSSERVICO", F::ftInteger, 0, "Serviço"}};
    std::vector<QByteArray> nomes;   // the field rows point at these texts
    // 31 bands, two prefixes and two texts each give 124 entries. nomes must stay alive and
    // unchanged until DeclaraCamposOut has read the rows built from its pointers.
    nomes.reserve(FaixasPesoCep().size() * 4);
    for (const FaixaPesoCep& b : FaixasPesoCep())
        for (const char* prefixo : {"VSVALOR", "VSPRAZO"}) {
            // Column name and caption are pushed as a pair: band 00299 gives VSVALOR00299 with
            // "Valor 0,299", then VSPRAZO00299 with "Prazo 0,299".
            nomes.push_back((prefixo + b.faixa).toUtf8());
            nomes.push_back(((QString(prefixo) == "VSVALOR" ? "Valor " : "Prazo ") + b.rotulo).toUtf8());
        }
    // Steps over the pairs, even index for the name and odd for the caption; the pointers are
    // taken only now that nomes no longer grows.
    for (size_t i = 0; i < nomes.size(); i += 2)
        campos.push_back({nomes[i].constData(), F::ftFloat, 0, nomes[i + 1].constData(), "###,###,##0.00"});
    campos.push_back({"VSDTHRULTCONSULTA", F::ftDateTime, 0, "Última Consulta", nullptr, "!99/99/00;1;_"});
    const QStringList colunasVS = DeclaraCamposOut(quCepValorServico, campos);
    // These four come from the joined AUGC80ECIC. Their names are not kept, so they are shown but
    // stay out of the columns saved to AUGC80ECVS.
    DeclaraCamposOut(quCepValorServico, {{"ICCEPINICIAL", F::ftString, 9, "CEP Inicial", nullptr, cepMascara},
                                         {"ICCEPFINAL", F::ftString, 9, "CEP Final", nullptr, cepMascara},
                                         {"ICCEPCONSULTA", F::ftString, 9, "CEP Consulta", nullptr, cepMascara},
                                         {"ICDESCRICAO", F::ftString, 40, "Descrição"}});
    LigaGravacaoColunas(quCepValorServico, usCepValorServico, "AUGC80ECVS", colunasVS, {"ICCODIGO", "VSSERVICO"});
    DeclararQuery(quCepValorServico);

    // ---- the company's own bands of an interval
    QuFaixaIntCEP.SetSQLText("select * from AUGC80ECCF where 1 = 2");
    const QStringList colunasCF = DeclaraCamposOut(QuFaixaIntCEP, {{"ECCFCODIGO", F::ftInteger, 0, "Código"},
                                                                   {"ICCODIGO", F::ftInteger, 0, "Código Intervalo do Cep"},
                                                                   {"ECCFTIPOPESO", F::ftString, 1, "Tipo do Peso"},
                                                                   {"ECCFPESO", F::ftFloat, 0, "Peso"},
                                                                   {"ECCFVALOR", F::ftFloat, 0, "Valor", "#,##0.00"}});
    QuFaixaIntCEP.FieldByName("ICCODIGO").Required = true;
    LigaGravacaoColunas(QuFaixaIntCEP, usFaixaIntCEP, "AUGC80ECCF", colunasCF, {"ECCFCODIGO"});
    DeclararQuery(QuFaixaIntCEP);
    MostraTextosOut(QuFaixaIntCEP, cepTextos);
    // A new band is tied to the interval last loaded by CarregaFaixaIntervaloCep, whatever the row
    // held before; an edited one keeps its interval. The event runs in both cases.
    QuFaixaIntCEP.BeforePost = [this](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "BEFOREPOST");
        if (ds.State() != db::DataSetState::dsInsert)
            return;
        ds.FieldByName("ICCODIGO").SetAsInteger(iFaixaIntervaloCep);
    };
    NumeraAoGravar(QuFaixaIntCEP, [this](db::DataSet& ds) {
        ds.FieldByName("ECCFCODIGO").SetAsString(
            dm_.CodigoCadastralDisponivel("ECCFCODIGO", "AUGC80ECCF", "0", 99999999999LL, " Where ECCFCODIGO >0 "));
    }, 1, QStringLiteral("Código já utilizado por outro usuário. Grave novamente."));
    {
        // Wraps the handler already in place: the event and the interval come first, the final
        // code last, so a code set by the event is overwritten. This is the reverse of
        // NumeraNaGravacaoOut, which numbers before calling the earlier handler.
        auto antes = QuFaixaIntCEP.BeforePost;
        QuFaixaIntCEP.BeforePost = [this, antes](db::DataSet& ds) {
            if (antes)
                antes(ds);
            if (ds.State() == db::DataSetState::dsInsert)
                ds.FieldByName("ECCFCODIGO").SetAsString(dm_.CodigoCadastralDisponivel(
                    "ECCFCODIGO", "AUGC80ECCF", "0", 99999999999LL, " Where ECCFCODIGO >0 "));
        };
    }

    // ---- the postal contract of each branch: the password stored protected, shown as asterisks
    quECParam.SetSQLText("select * from AUGC80ECEA");
    const QStringList colunasEA = DeclaraCamposOut(quECParam, {{"EACODIGO", F::ftInteger, 0, "Filial"},
                                                               {"EALOGINCORREIOS", F::ftString, 50, "Login Correios"},
                                                               {"EASENHACORREIOS", F::ftString, 180, "Senha Correios"}});
    LigaGravacaoColunas(quECParam, usECParam, "AUGC80ECEA", colunasEA, {"EACODIGO"});
    DeclararQuery(quECParam);
    db::Field& senha = quECParam.FieldByName("EASENHACORREIOS");
    senha.OnGetText = [](db::Field& f, QString& texto, bool) { texto = f.AsString().isEmpty() ? QString() : "********"; };
    // Eight asterisks coming back mean the user left the shown text alone. Without that test they
    // would be protected and stored over the real password. An empty text clears the field.
    senha.OnSetText = [](db::Field& f, const QString& texto) {
        if (texto.isEmpty())
            f.Clear();
        else if (texto != "********")
            f.SetAsString(ProtegeSenhaContrato(texto));
    };
    quECParam.BeforePost = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "BEFOREPOST");
        // a clear password of an older database is protected at its next save
        db::Field& s = ds.FieldByName("EASENHACORREIOS");
        // (as is one protected with a single station's key, while that station can still read it)
        const QString v = s.AsString();
        // A value already under the shared key, such as one just set by OnSetText, is left alone;
        // protecting it again would make one reading step return protected text instead of the
        // password.
        if (v.isEmpty() || os::IsProtectedShared(v))
            return;
        s.SetAsString(ProtegeSenhaContrato(os::IsProtected(v) ? os::Unprotect(v) : v));
    };
}

void TdmOut::CarregaFaixaIntervaloCep(int intervalo)
{
    TraceScope t("[TdmOut.CarregaFaixaIntervaloCep]");
    ReabreOut(QuFaixaIntCEP, "select * from AUGC80ECCF\nwhere ICCODIGO = " + QString::number(intervalo),
              "[TdmOut.CarregaFaixaIntervaloCep]");
    // Set after the reopening, so if that throws, new bands are not assigned to an interval whose
    // rows were never loaded.
    iFaixaIntervaloCep = intervalo;
}

QString SenhaContratoCorreios(int filial)
{
    const QString guardada =
        ConsultaOut(cepSQLSenha, {{"EACODIGO", filial}}).toString();
    try {
        // Accepts the three stored forms: shared key, single station's key, clear text. The last
        // two remain in a row until its contract is next saved, so both must stay readable here.
        if (os::IsProtectedShared(guardada))
            return os::UnprotectShared(guardada, ArquivoChaveInstalacao());
        return os::IsProtected(guardada) ? os::Unprotect(guardada) : guardada;
    } catch (const os::EOSError&) {
        // the text names no secret: only which key failed
        MostraAviso(QString::fromUtf8(os::kSharedKeyUnreadable));
        // Callers get the same empty text for an unreadable password as for a missing one; the
        // warning is what tells them apart.
        return {};
    }
}
