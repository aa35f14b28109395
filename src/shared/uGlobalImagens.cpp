// Pictures of the reports: from a file or from the pictures table.
#include "shared/uGlobal.h"
#include "core/uDataMod.h"
#include "shared/uGlobalInterno.h"
#include "platform/db/db.h"
#include <QFile>
#include <QImage>
#include <exception>
#include <QByteArray>
#include <QString>

bool CarregaQRImagem(const QString& arquivo, QImage& imagem)
{
    if (arquivo.trimmed().isEmpty() || !QFile::exists(arquivo))
        return false;
    const QString nome = arquivo.toUpper();
    const char* formato = nome.contains(".BMP") ? "BMP" : (nome.contains(".JPG") || nome.contains(".JPEG")) ? "JPG" : nullptr;
    if (!formato)
        return false;
    QImage lida;
    if (!lida.load(arquivo, formato))
        return false;
    imagem = lida;
    return true;
}

bool CarregaRLImagem(const QString& arquivo, QImage& imagem) { return CarregaQRImagem(arquivo, imagem); }

bool CarregaQRImagemTabela(const QString& codigo, const QString& tipo, int indice, QImage& imagem)
{
    if (!BancoConectado() || indice < 0)
        return false;
    TraceScope t("[CarregaQRImagemTabela]");
    try {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quFotoRelatorio");
        q.SetSQLText("select FTFOTO, FTCAMINHO from AUGC70FT where FTCODIGO = :CODIGO and FTID = :TIPO "
                     "order by FTSEQUENCIA");
        q.ParamByName("CODIGO").SetAsString(codigo.trimmed());
        q.ParamByName("TIPO").SetAsString(tipo.trimmed());
        q.Open();
        if (q.MoveBy(indice) != indice || q.Eof())
            return false;
        const QByteArray dados = q.Fields(0).AsBytes();
        const QString caminho = q.Fields(1).AsString().trimmed();
        q.Close();
        QImage lida;
        if (!dados.isEmpty() && lida.loadFromData(dados)) {
            imagem = lida;
            return true;
        }
        return !caminho.isEmpty() && lida.load(caminho) && !(imagem = lida).isNull();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CarregaQRImagemTabela", e, codigo + "/" + tipo);
        return false;
    }
}
